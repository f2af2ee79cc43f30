#pragma once
// One settings record of the road generator: the tower's ring count and how densely walls stand
// in its stretches. Records come from assets/BallDown/road.json; a record that would stall or
// break the generator is refused and the default record stands in for it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace skorvel::balldown {

struct RoadSettings {
    // A tower never grows past the longest loop level.
    static constexpr int kMaxLength = 200;

    int length = 40;
    int startEmpty = 5;
    int fillMain = 10;
    int sectorFill = 50;
    int sectorLenMin = 6;
    int sectorLenMax = 20;  // exclusive
    int sectorLenRandom = 5;  // exclusive

    // Why the generator cannot use the record, or empty when it can: every pass of its loop must
    // advance (a sector of at least one ring), lengths stay within the tower's bounds and fills
    // are percentages.
    std::string Problem() const;
    bool operator==(const RoadSettings&) const = default;
};

// The ring colours of a level's tower and the ball and background that go with it.
struct Skin {
    engine::Color colBG1{0.16f, 0.2f, 0.34f, 1.0f};
    engine::Color colBG2{0.04f, 0.05f, 0.1f, 1.0f};
    engine::Color colWall{0.12f, 0.12f, 0.14f, 1.0f};
    engine::Color colBall{1.0f, 0.3f, 0.35f, 1.0f};
    engine::Color colObj1{0.35f, 0.85f, 0.95f, 1.0f};
    engine::Color colObj2{0.45f, 0.4f, 0.95f, 1.0f};
    engine::Color colObj3{1.0f, 1.0f, 1.0f, 1.0f};
};

// What assets/BallDown/road.json holds.
struct RoadData {
    std::vector<RoadSettings> settings;
    std::vector<RoadSettings> loop;
    std::vector<Skin> skins;
};

// Reads the road data; members or records that do not read become defaults, each with a log line.
// A text that is not a JSON object gives empty lists (logged).
RoadData ParseRoadData(std::string_view text);
// The shipped data, read once per run.
const RoadData& ShippedRoadData();

}  // namespace skorvel::balldown
