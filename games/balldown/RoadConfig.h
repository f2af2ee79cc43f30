#pragma once
// Types of the game that take no part in play: an older level-configuration loader with its JSON
// records, a part-template list, a purchase record and two empty components.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace skorvel::balldown {

struct Level {
    int numCars = 6;
    int numSegments = 3;
    float carSpeed = 2.0f;
    float minCarDistance = 2.0f;
    float maxCarDistance = 5.0f;
    std::vector<int> listParts;
    std::vector<int> listFinishParts;
};

struct LevelsJSON {
    std::vector<Level> levels;

    // False, with a log line, for a text that is not such a record; members that do not read keep
    // their defaults.
    static bool FromJSON(std::string_view text, LevelsJSON& out);
    std::string ToJSON() const;
};

class RoadConfig : public engine::Behaviour {
public:
    static constexpr const char* kResource = "levels";
    static constexpr const char* kProjectFile = "Assets/Resources/levels.json";

    std::vector<Level> m_levels;

    void Awake() override { LoadJSON(); }
    void LoadJSON();
    // Nothing outside 0 .. count - 1.
    const Level* GetLevel(int i) const;
    // A development aid: writes the levels into the project's resource file.
    void ToJSON() const;
};

class RoadParts : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> m_listParts;
    std::vector<engine::Ref<engine::GameObject>> m_listFinishParts;

    // The entry at i clamped to the list, or none for an empty list.
    engine::GameObject* GetPart(int i) const;
    engine::GameObject* GetFinishPart(int i) const;
};

struct InAppItem {
    bool consumable = false;
    std::string product_id;
    std::string name;
    std::string currency;
    std::string loc_price;
};

class GravityController : public engine::Behaviour {};
class Brick : public engine::Behaviour {};

}  // namespace skorvel::balldown
