#pragma once
// Friction and bounce of a collider's surface. Two touching surfaces combine their values by the
// mode of higher priority (the enum lists them lowest first).
#include <string>

namespace engine {

enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

struct PhysicMaterial {
    std::string name;
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    static float Combine(float a, float b, PhysicMaterialCombine mode);
    // The surface of a collider given no material.
    static const PhysicMaterial& Default();
};

}  // namespace engine
