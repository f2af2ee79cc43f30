#pragma once
// What the runner asks of the UI: buttons by handler, hit tests, visible texts and the tree dump.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace skorvel {

struct ClickTarget {
    engine::GameObject* object = nullptr;
    engine::Vector2 screenPoint;
};

// Finds the target of "press HANDLER #N" (index from 1). Sets error and returns no object when there
// is none, or when it is not the topmost raycast target at its centre, or not interactable.
ClickTarget FindPressTarget(std::string_view handler, int index, std::string& error);
// "tap NAME": a button or clickable object with that name.
ClickTarget FindTapTarget(std::string_view name, std::string& error);

std::vector<std::string> VisibleTexts();
nlohmann::ordered_json DumpScene();

}  // namespace skorvel
