#pragma once
// The small enums the 2D physics API shares.
#include <cstdint>

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

enum class ForceMode2D { Force = 0, Impulse = 1 };

// Continuous makes a dynamic body a Box2D bullet: swept against other dynamic bodies too. Box2D
// already sweeps every dynamic body against static and kinematic ones.
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };

// Accepted and ignored: poses are written once per fixed step.
enum class RigidbodyInterpolation2D { None = 0, Interpolate = 1, Extrapolate = 2 };

// Bit flags; combine with |.
enum class RigidbodyConstraints2D : uint32_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = 3,
    FreezeAll = 7,
};

constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}

// Per-query trigger handling: UseGlobal follows Physics2D::queriesHitTriggers.
enum class TriggerQuery2D { UseGlobal, Ignore, Collide };

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

}  // namespace engine
