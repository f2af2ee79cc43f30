#pragma once
// Data-only assets and records of the game that nothing reads: the sound paths (Merger13 plays no
// sounds of its own), number pictures, and a level format.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/Sprite.h"

namespace skorvel::merger13 {

class SoundPathData : public engine::Object {
public:
    SoundPathData() : engine::Object("SoundPathData") {}
    std::string button, wrong, merge, skillBreak, skillUndo, gameOver;
};

struct NumberColor {
    std::shared_ptr<engine::Sprite> border, fill, fillB;
};

struct LineData {
    int p1 = 0;
    int p2 = 0;
};

class MergerLevelData : public engine::Object {
public:
    std::vector<LineData> initLines;
};

}  // namespace skorvel::merger13
