#pragma once
// Registered scene builders and the pending load request, applied at the end of the frame.
#include <memory>
#include <string>

#include "platform/core/Scene.h"

namespace engine::SceneSwitch {

int Count();
int IndexOf(std::string_view name);
const std::string& NameOf(int buildIndex);
const SceneManager::Builder& BuilderOf(int buildIndex);
void ApplyPending();
void ClearPending();

}  // namespace engine::SceneSwitch
