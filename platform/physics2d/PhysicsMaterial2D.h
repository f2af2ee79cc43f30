#pragma once
// Surface values a collider hands to its contacts. Colliders hold it shared, so editing one material
// changes every collider that uses it (picked up before the next step).
#include <string>

namespace engine {

struct PhysicsMaterial2D {
    static constexpr float kDefaultFriction = 0.4f;
    static constexpr float kDefaultBounciness = 0.0f;

    float friction = kDefaultFriction;
    float bounciness = kDefaultBounciness;
    std::string name;
};

}  // namespace engine
