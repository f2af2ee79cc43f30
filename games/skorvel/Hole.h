#pragma once
// A hole in the platform: its shape from the level cell, and the trigger that lets the ball and
// obstacles sink through it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

namespace engine {
class Transform;
}

namespace skorvel::game {

class Hole : public engine::Behaviour {
public:
    // Half the view's width plus a little: where a hole touches the screen edge.
    static constexpr float kEdge = 3.849f;
    static constexpr float kCapShrink = 0.8f;
    static constexpr float kEdgeSlack = 0.4f;
    static constexpr float kTriggerExtraLength = 1.12f;
    static constexpr float kTriggerShrink = 0.2f;

    engine::Ref<engine::Transform> leftWall;
    engine::Ref<engine::Transform> rightWall;
    engine::Ref<engine::Transform> leftHalfCircle;
    engine::Ref<engine::Transform> rightHalfCircle;
    engine::Ref<engine::Transform> bridge;
    engine::Ref<engine::Transform> layerChanger;

    void SetAppearance(engine::Vector3 scale, engine::Vector3 position, int rotation);
};

// On the hole's layer changer: what enters sinks, what leaves climbs out, or the run ends.
class HoleTrigger : public engine::Behaviour {
public:
    static constexpr float kSunkDepth = 0.8f;
    static constexpr float kHoleMass = 1.0f;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace skorvel::game
