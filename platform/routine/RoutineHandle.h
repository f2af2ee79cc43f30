#pragma once
// A started routine, by id. The id packs a slot index and that slot's generation, so a handle to a
// routine that has ended never reads as a later routine reusing the slot.
#include <cstdint>

namespace engine {

struct RoutineHandle {
    uint64_t id = 0;  // 0: no routine

    explicit operator bool() const noexcept { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
