#pragma once
// How the head moves: a 2D body without gravity whose velocity is set every physics step. It
// climbs at a speed that rises with the score and is steered sideways by a drag anywhere on the
// screen, the finger's centimetres on the glass mapping to a place on the track. While a block is
// being broken a cooldown spaces the hits, and the climb is raised so the next head arrives just
// as it ends.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"

namespace engine {
class Rigidbody2D;
}

namespace skorvel::OruButton {
class TouchButtonController;
}

namespace skorvel::coilrun {

class Ball;
class Block;

class BallMovementManager : public engine::Behaviour {
public:
    int verticalSpeedAccelerationStepValue = 50;
    int verticalSpeedAccelerationStepCount = 10;
    float verticalSpeedMax = 15.0f;
    float verticalSpeed = 5.0f;
    float verticalSmoothTime = 0.15f;
    float horizontalCentimeterToWorldUnit = 5.0f;
    bool limitHorizontalSpeed = true;
    float horizontalSpeedMax = 5.0f;
    float horizontalSmoothTime = 0.15f;
    float horizontalAmplitudeMax = 5.275f;
    float verticalToHorizontalTreshold = 20.0f;
    float verticalToHorizontalWeight = 1.0f;
    bool maxSpeedRectification = true;
    bool normalStickControl = false;
    float normalStickHorizontalSpeed = 5.0f;
    float normalStickHorizontalAmplitudeInCentimeter = 3.0f;
    bool useSwipe = false;
    float swipeVelocityMax = 5.0f;
    // Seconds of cooldown after the n-th hit in a row on one block.
    engine::AnimationCurve delayBetweenHitByHitCountCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float minBlockHitAnimationSpeed = 1.0f;

    // No hit before the first physics step.
    bool wasHittingLastFrame = true;
    bool isHitting = true;
    float currentDelayBetweenHits = 0.0f;
    float currentBlockAnimationSpeed = 0.0f;
    float remainingTimeBeforeCanHitAgain = 0.0f;
    engine::Ref<Block> currentHitBlock;
    int currentBlockHitCount = 0;
    float currentMinSpeedForHit = 0.0f;

    static BallMovementManager* Instance() { return instance.Get(); }
    bool CanHit() const { return !isHitting; }
    Block* CurrentHitBlock() const;
    float VerticalSpeed();
    float BlockHitAnimationSpeed() const;
    float VerticalSmoothTime() const { return verticalSmoothTime; }
    float HorizontalCentimeterToWorldUnit() const { return horizontalCentimeterToWorldUnit; }
    float HorizontalSpeedMax() const { return horizontalSpeedMax; }
    float HorizontalSmoothTime() const { return horizontalSmoothTime; }
    float HorizontalAmplitudeMax() const { return horizontalAmplitudeMax; }

    void NotifyBallHitBlock(Block* block);

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    void OnHitBlockReturned();
    int returnToken = 0;
    static engine::Ref<BallMovementManager> instance;
};

class Ball_MovementController : public engine::Behaviour {
public:
    engine::Event<> onChangeDirection;
    engine::Ref<Ball> ball;
    engine::Ref<engine::Rigidbody2D> rigidbodyComponent;
    // Shared by every ball: the drag goes on when the head changes.
    static float dragStartHorizontalPosition;
    float currentHorizontalSmoothVelocity = 0.0f;
    float currentVerticalSmoothVelocity = 0.0f;
    float lastCommand_NextHorizontal = 0.0f;
    float currentVerticalVelocity = 0.0f;
    bool active = false;

    bool Active() const { return active; }
    // True also enables the mover, which builds the head's body.
    void SetActive(bool value);
    float VerticalVelocity() const { return currentVerticalVelocity; }
    engine::Vector3 Position_Physical() const;
    void SetPosition_Physical(engine::Vector3 position);
    engine::Vector3 Position_Visual() const;

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void OnStickDown();
    int stickToken = 0;
};

// The drag: centimetres moved on the glass since touch-down.
class GameStick : public engine::Behaviour {
public:
    static engine::Event<> onDown;
    engine::Ref<OruButton::TouchButtonController> touchButtonController;
    float defaultDPI = 326.0f;
    float inchToCentimeters = 2.54f;
    float debug_dpi = 0.0f;
    float debug_distanceInCentimeters = 0.0f;
    float debug_horizontal = 0.0f;

    static GameStick* Instance() { return instance.Get(); }
    float Horizontal();
    bool Pressed() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnButtonDown() { onDown(); }
    static engine::Ref<GameStick> instance;
};

// Four directions chosen by swipes.
class GameSwipe : public engine::Behaviour {
public:
    engine::Ref<OruButton::TouchButtonController> touchButtonController;
    engine::Vector3 direction;

    static GameSwipe* Instance() { return instance.Get(); }
    engine::Vector3 CurrentDirection() const { return direction; }

    void Awake() override;
    void OnDestroy() override;
    void OnSwipe(bool swiping);

private:
    static engine::Ref<GameSwipe> instance;
};

}  // namespace skorvel::coilrun
