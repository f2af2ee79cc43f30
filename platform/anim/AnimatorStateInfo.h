#pragma once
// A snapshot of a layer's current state, as GetCurrentAnimatorStateInfo gives it.
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    int shortNameHash = 0;  // StringToHash("Idle")
    int fullPathHash = 0;   // StringToHash("Base Layer.Idle")
    int tagHash = 0;
    // Loops completed plus the fraction of the current one; past 1 for a non-looping state that
    // has played out (it holds its last pose).
    float normalizedTime = 0;
    float length = 0;  // the clip's seconds
    float speed = 1;
    float speedMultiplier = 1;  // the speed parameter's value, 1 without one
    bool loop = false;

    // By short name ("Idle") or by full path ("Base Layer.Idle").
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

}  // namespace engine
