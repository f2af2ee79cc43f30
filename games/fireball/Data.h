#pragma once
// FireBall's shipped data under assets/FireBall/: the pattern pools, the tower shapes, the palettes,
// the skins and the world map's models. Each loader reads its file once per call and throws a
// std::runtime_error naming the file and the field that is wrong.
#include <string>
#include <vector>

#include "games/fireball/CannonSelectionScreen.h"
#include "games/fireball/ColorManager.h"
#include "games/fireball/PresetPattern.h"
#include "games/fireball/StackTower.h"
#include "games/fireball/TankAnimation.h"

namespace skorvel::fireball::data {

struct Pattern {
    std::string name;
    std::vector<Parts> rings;
};

struct PatternPools {
    std::vector<Pattern> easy, medium, hard, expert;
};

struct TowerSets {
    std::vector<StackTower> fruit, other, sharp;
};

struct Palettes {
    std::vector<ColorClass> all;
    std::vector<int> order;
    ColorClass boost;
};

struct Skin {
    std::string name;
    bool animated = true;
    CharacterBehaviour behaviour = CharacterBehaviour::Jumping;
    engine::Color32 body{255, 255, 255, 255};
    engine::Color32 accent{255, 255, 255, 255};
    UnlockValues unlock;
};

struct Skins {
    std::vector<Skin> models;
    std::vector<int> defaultList, newList, v13List;
    std::vector<std::string> achievementKeys;
};

struct MapWorld {
    std::string themeName;
    engine::Color32 ground{255, 255, 255, 255};
    engine::Color32 accent{255, 255, 255, 255};
    // Bases in level order, (x, z) within the world.
    std::vector<engine::Vector2> bases;
};

PatternPools LoadPatterns(const std::string& path = "FireBall/Patterns");
// Parses a pool file's text; the name is only for messages.
PatternPools ParsePatterns(const std::string& text, const std::string& name);
TowerSets LoadTowers(const std::string& path = "FireBall/Towers");
Palettes LoadPalettes(const std::string& path = "FireBall/Palettes");
Skins LoadSkins(const std::string& path = "FireBall/Skins");
std::vector<MapWorld> LoadWorlds(const std::string& path = "FireBall/Worlds");

StackElementType StackTypeFromName(const std::string& name);

}  // namespace skorvel::fireball::data
