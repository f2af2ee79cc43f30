#pragma once
// A barrier design: the rings around a tower, innermost first. Templates of the four pattern pools
// are objects of their own; the level generator copies one per sub-level and overwrites its motion
// classes and tower height.
#include <array>
#include <vector>

#include "platform/core/Component.h"

namespace skorvel::fireball {

inline constexpr int kCellsPerRing = 36;

// One ring: a cell per 10 degrees (1 barrier, 0 gap), its motion class (0 initial .. 4 expert) and
// its base motion duration in hundredths of a second.
struct Parts {
    std::array<int, kCellsPerRing> partArray{};
    int rotationType = 0;
    int rotationDuration = 0;
};

class PresetPattern : public engine::Behaviour {
public:
    int HitCounter = 0;
    std::vector<Parts> RingList;
};

}  // namespace skorvel::fireball
