#pragma once
// Motion of an obstacle once it comes into view: a straight slide, a swing, a circle or a figure of
// eight, with a spin; the first collision with anything but the floor turns it into a free body.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/routine/RoutineHandle.h"

namespace engine {
class Rigidbody;
}

namespace skorvel::game {

class CustomMotion : public engine::Behaviour {
public:
    static constexpr float kSpeedUnit = 0.083f;
    static constexpr float kDegToRad = 0.017453292f;
    static constexpr float kSpinDivisor = 6.0f;
    static constexpr float kFrequencyDivisor = 20.0f;
    static constexpr float kDragDivisor = 10.0f;
    static constexpr float kFigureEightWidth = 0.4f;
    static constexpr float kDragAfterHit = 0.8f;

    float delay = 0.0f;
    float bmrg = 0.0f;
    float startingTime = 0.0f;
    engine::Vector3 spdVec;
    engine::Vector3 cntrVec;
    engine::Vector3 startPos;
    engine::Vector3 rot;
    int pattern = 0;
    engine::Ref<engine::Rigidbody> rigid;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void setDelay(float entryTime);
    void setSpeedVector(int speed, int directionXY, int directionZ);
    void setAngularVelocity(engine::Vector3 angularVelocity);
    void setBoomerangOrFriction(int boomerang, int frictionOrPattern);

    // Where an oscillating body stands t seconds into its motion.
    engine::Vector3 oscillationAt(float t) const;

private:
    engine::Routine motion();
    engine::RoutineHandle _routine;
};

}  // namespace skorvel::game
