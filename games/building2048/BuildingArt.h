#pragma once
// The game's pictures, drawn in code since we ship no art: per age a row of isometric blocks that
// grow and change colour with their level, each carrying its level in digits (the wonder in gold),
// five tile diamonds and a sky per age. World sprites come from here directly; the UI finds the
// same pictures under their resource names.
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace skorvel::building2048 {

struct BuildingArt {
    // World units are 80 pixels, so a tile is 1.87 x 1.42 units.
    static constexpr float kPixelsPerUnit = 80.0f;

    // Draws and registers everything once per app run.
    static void Prepare();

    // Resource names, for UI images.
    static std::string BuildingName(int age, int level);  // level 1 .. the age's wonder
    static std::string LockedName();
    static std::string TileName(int picture);              // 0 .. 4
    static std::string BackgroundName(int age);
    static std::string ItemIconName(int icon);              // 0 undo, 1 cleaner, 2 wand

    // Sprites for the world: a building stands on its tile's centre.
    static std::shared_ptr<engine::Sprite> Building(int age, int level);
    static std::shared_ptr<engine::Sprite> Tile(int picture);
};

}  // namespace skorvel::building2048
