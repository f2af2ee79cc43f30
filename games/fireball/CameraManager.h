#pragma once
// The gameplay camera, a child of the shooter: it waits close behind the tank while a level is set
// up and glides back to its play position when play starts.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

namespace skorvel::fireball {

class CameraManager : public engine::Behaviour {
public:
    static engine::Ref<CameraManager> instance;
    static constexpr float kGlideTime = 0.8f;

    engine::Vector3 zoomedPos;
    engine::Vector3 finalPos;
    bool isMovementComplete = false;

    void Awake() override;
    void AssignZoomedPos();
    void StartMovement();
};

}  // namespace skorvel::fireball
