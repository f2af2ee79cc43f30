/*
 * Steers the ball chain: a manager decides how fast it climbs and how often it may hit a block,
 * and a mover on each ball turns that and the player's input into a rigidbody velocity. A hit
 * reported to NotifyBallHitBlock starts a cooldown, which the manager's FixedUpdate counts down
 * and VerticalSpeed uses to time the next hit. Input comes from either the stick or the swipe,
 * chosen by useSwipe. The horizontal drag origin is static and so shared by all movers.
 */
#include "games/coilrun/BallMovement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "games/coilrun/BallSnake.h"
#include "games/coilrun/TrackItems.h"
#include "games/coilrun/framework/Button.h"
#include "games/coilrun/framework/Game.h"
#include "games/coilrun/framework/ScoreManager.h"
#include "games/coilrun/framework/SingletonSlot.h"
#include "games/coilrun/framework/TouchButtonController.h"
#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/input/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace skorvel::coilrun {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
using GameFramework::Game;
using GameFramework::SimpleGame::ScoreManager;

engine::Ref<BallMovementManager> BallMovementManager::instance;
engine::Ref<GameStick> GameStick::instance;
engine::Ref<GameSwipe> GameSwipe::instance;
engine::Event<> GameStick::onDown;
float Ball_MovementController::dragStartHorizontalPosition = 0.0f;

namespace {

// Statics outlive the scene objects. Clearing them keeps old handlers and an old drag origin out
// of the next run.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    GameStick::onDown.Clear();
    Ball_MovementController::dragStartHorizontalPosition = 0.0f;
});

constexpr float kSpeedAlarm = 100.0f;

}  // namespace

// --- manager ---------------------------------------------------------------------------------------

void BallMovementManager::Awake() { oru::ClaimInstance(instance, this); }
void BallMovementManager::OnDestroy() { oru::ReleaseInstance(instance, this); }

// A block that has gone back to its pool still exists as an object, so the reference alone is not
// enough; such a block counts as none.
Block* BallMovementManager::CurrentHitBlock() const {
    Block* block = currentHitBlock.Get();
    return block && !block->PoolInstanceIsDestroyed() ? block : nullptr;
}

// The first key's delay over the current one: with 0.2 at the first key and 0.1 now, the animation
// runs at 2. Returns 0 without keys or while the current delay is 0.
float BallMovementManager::BlockHitAnimationSpeed() const {
    const auto& keys = delayBetweenHitByHitCountCurve.keys();
    if (keys.empty() || currentDelayBetweenHits == 0.0f) return 0.0f;
    return keys.front().value / currentDelayBetweenHits;
}

float BallMovementManager::VerticalSpeed() {
    const ScoreManager* scores = ScoreManager::Instance();
    const int score = scores ? scores->Score() : 0;
    float t = 0.0f;
    // The first division is between integers, so speed rises in steps: score 25 with a step value
    // of 10 and 4 steps gives 2 / 4 = 0.5. Either setting at zero leaves t at 0 and avoids
    // dividing by zero.
    if (verticalSpeedAccelerationStepValue != 0 && verticalSpeedAccelerationStepCount != 0)
        t = static_cast<float>(score / verticalSpeedAccelerationStepValue) /
            static_cast<float>(verticalSpeedAccelerationStepCount);
    float result = Mathf::Lerp(verticalSpeed, verticalSpeedMax, t);

    const BallManager* balls = BallManager::Instance();
    const Ball* head = balls ? balls->MainBall() : nullptr;
    const Block* block = CurrentHitBlock();
    // Measured from the top of the head to the block's centre line.
    if (wasHittingLastFrame && currentDelayBetweenHits > 0.0f && head && block) {
        // Fast enough that the next head reaches the block just as the cooldown ends.
        const float gap = block->transform().position().y - (head->transform().position().y + head->Radius());
        // A gap of 0.5 with a delay of 0.1 needs a speed of 5. When the gap is zero or negative
        // the last computed minimum stays in force.
        if (gap > 0.0f) currentMinSpeedForHit = gap / currentDelayBetweenHits;
        // The timing can only raise the speed; it does not fall below what the score gives.
        result = std::max(currentMinSpeedForHit, result);
    }
    // This only reports; the value is returned uncapped.
    if (result > kSpeedAlarm) engine::Debug::LogError("speed : " + engine::Format::Float(result));
    return result;
}

// The block must not be null. Repeated hits on one block raise the count, which selects the next
// delay from the curve.
void BallMovementManager::NotifyBallHitBlock(Block* block) {
    isHitting = true;
    // Compared through CurrentHitBlock, so a block that went back to the pool and came out again
    // counts as new and starts at 1.
    if (block != CurrentHitBlock()) {
        // The raw reference is used because CurrentHitBlock hides a pooled block. The old handler
        // must go before returnToken is overwritten, or it could no longer be removed.
        if (Block* old = currentHitBlock.Get()) old->onDestroyPoolInstance.Remove(returnToken);
        currentHitBlock = block;
        returnToken = block->onDestroyPoolInstance.Add([this] { OnHitBlockReturned(); });
        currentBlockHitCount = 1;
    } else {
        ++currentBlockHitCount;
    }
    // The count is already updated here, so the first hit reads the curve at 1 and not at 0.
    currentDelayBetweenHits = delayBetweenHitByHitCountCurve.Evaluate(static_cast<float>(currentBlockHitCount));
    remainingTimeBeforeCanHitAgain = currentDelayBetweenHits;
}

// Forgetting the block is enough to reset the count: the next hit finds no current block and
// starts again at 1.
void BallMovementManager::OnHitBlockReturned() {
    if (Block* old = currentHitBlock.Get()) old->onDestroyPoolInstance.Remove(returnToken);
    currentHitBlock = nullptr;
}

void BallMovementManager::FixedUpdate() {
    if (!isHitting) {
        // Cleared one step after the cooldown ends, so VerticalSpeed can still apply the hit
        // timing in the step where isHitting turns false.
        wasHittingLastFrame = false;
        return;
    }
    wasHittingLastFrame = true;
    remainingTimeBeforeCanHitAgain -= engine::Time::deltaTime();
    if (remainingTimeBeforeCanHitAgain <= 0.0f) {
        remainingTimeBeforeCanHitAgain = 0.0f;
        isHitting = false;
    }
}

// --- mover -----------------------------------------------------------------------------------------

void Ball_MovementController::SetActive(bool value) {
    // Switching on enables the component at once. Switching off only sets the flag; the next
    // FixedUpdate removes the body and disables the component.
    active = value;
    if (value) SetEnabled(true);
}

// The body's position is the simulated one. With interpolation on, the transform can trail it,
// which is what Position_Visual returns. Depth comes from the transform, as the 2D body has none.
Vector3 Ball_MovementController::Position_Physical() const {
    if (const engine::Rigidbody2D* body = rigidbodyComponent.Get()) {
        const Vector2 p = body->position();
        return {p.x, p.y, transform().position().z};
    }
    return transform().position();
}

void Ball_MovementController::SetPosition_Physical(Vector3 position) {
    // Body and transform are both moved, so that neither pulls the ball back to the old place.
    if (engine::Rigidbody2D* body = rigidbodyComponent.Get()) body->SetPosition({position.x, position.y});
    transform().SetPosition(position);
}

Vector3 Ball_MovementController::Position_Visual() const { return transform().position(); }

void Ball_MovementController::OnEnable() {
    // Deactivation destroys the body, so a ball switched on again needs a new one.
    if (!rigidbodyComponent) {
        engine::Rigidbody2D* body = gameObject().AddComponent<engine::Rigidbody2D>();
        // The climb is driven by velocity alone, so gravity is off. Continuous detection keeps a
        // fast ball from passing through a thin collider between two steps.
        body->SetGravityScale(0.0f);
        body->SetInterpolation(engine::RigidbodyInterpolation2D::Interpolate);
        body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
        body->SetFreezeRotation(true);
        rigidbodyComponent = body;
    }
    if (Ball* b = ball.Get())
        if (engine::CircleCollider2D* c = b->sphereCollider.Get()) c->SetEnabled(true);
    stickToken = GameStick::onDown.Add([this] { OnStickDown(); });
    // Starts at the present position so that the first speed correction does not see a jump from
    // an older command.
    lastCommand_NextHorizontal = transform().position().x;
    currentVerticalSmoothVelocity = 0.0f;
    currentVerticalVelocity = 0.0f;
    if (engine::Rigidbody2D* body = rigidbodyComponent.Get()) body->SetVelocity({body->velocity().x, 0.0f});
}

void Ball_MovementController::OnDisable() { GameStick::onDown.Remove(stickToken); }

// Every new touch stops the climb for an instant.
void Ball_MovementController::OnStickDown() {
    engine::Rigidbody2D* body = rigidbodyComponent.Get();
    if (!body) return;
    // The drag is measured from where the ball is now, so a new touch does not pull it sideways.
    dragStartHorizontalPosition = body->position().x;
    lastCommand_NextHorizontal = body->position().x;
    currentVerticalSmoothVelocity = 0.0f;
    currentVerticalVelocity = 0.0f;
    body->SetVelocity({body->velocity().x, 0.0f});
}

void Ball_MovementController::FixedUpdate() {
    if (!active) {
        // Destroyed at once and not at the end of the frame, so that a ball switched on again soon
        // does not meet the old body while adding its own.
        if (engine::Rigidbody2D* body = rigidbodyComponent.Get()) engine::Object::DestroyImmediate(body);
        rigidbodyComponent = nullptr;
        if (Ball* b = ball.Get())
            if (engine::CircleCollider2D* c = b->sphereCollider.Get()) c->SetEnabled(false);
        // Must come after the teardown above; disabling also runs OnDisable, which drops the stick
        // handler.
        SetEnabled(false);
        return;
    }
    const Game* game = Game::Instance();
    BallMovementManager* m = BallMovementManager::Instance();
    engine::Rigidbody2D* body = rigidbodyComponent.Get();
    // Returns without touching the velocity, so the body keeps whatever it had.
    if (!game || !game->IsGameStarted() || !m || !body) return;
    const float dt = engine::Time::deltaTime();

    if (m->useSwipe) {
        const GameSwipe* swipe = GameSwipe::Instance();
        const Vector3 direction = swipe ? swipe->CurrentDirection() : Vector3::up();
        body->SetVelocity(Vector2(direction.x, direction.y) * m->swipeVelocityMax);
        return;
    }

    float vx = 0.0f;
    GameStick* stick = GameStick::Instance();
    if (stick && stick->Pressed()) {
        const float x = body->position().x;
        // Moves the origin by the difference between the place reached and the place asked for. If
        // 1.0 was asked and a wall held the ball at 0.7, the origin moves by -0.3 and the finger
        // does not build up a lead.
        if (m->maxSpeedRectification) dragStartHorizontalPosition += x - lastCommand_NextHorizontal;
        float target;
        if (m->normalStickControl)
            target = x + Mathf::Clamp(stick->Horizontal() / m->normalStickHorizontalAmplitudeInCentimeter, -1.0f, 1.0f) *
                             m->normalStickHorizontalSpeed * dt;
        else
            target = dragStartHorizontalPosition + stick->Horizontal() * m->horizontalCentimeterToWorldUnit;
        // The drag origin follows the wall, so a finger moving back steers at once.
        if (std::abs(target) > m->horizontalAmplitudeMax) {
            // With a limit of 2, a target of 2.5 gives a shift of -0.5 and one of -2.5 gives +0.5,
            // so the target lands on the limit on either side.
            const float shift = (m->horizontalAmplitudeMax - std::abs(target)) * Mathf::Sign(target);
            target += shift;
            dragStartHorizontalPosition += shift;
        }
        const float next =
            Mathf::SmoothDamp(x, target, currentHorizontalSmoothVelocity, m->horizontalSmoothTime, Mathf::Infinity, dt);
        lastCommand_NextHorizontal = next;
        // Velocity that covers the distance in one step: 0.1 in 0.02 seconds is 5. Moving by
        // velocity, not by position, leaves collisions to the physics.
        vx = (next - x) / dt;
        if (m->limitHorizontalSpeed) vx = Mathf::Clamp(vx, -m->horizontalSpeedMax, m->horizontalSpeedMax);
    }
    // Sideways motion takes from the climb: with a weight of 0.5, moving at or above the threshold
    // halves the climbing speed, and half the threshold takes a quarter.
    const float targetVy = m->VerticalSpeed() * (1.0f - m->verticalToHorizontalWeight *
                                                            Mathf::Clamp01(std::abs(vx) / m->verticalToHorizontalTreshold));
    // Smoothing starts from the body's actual velocity, so a ball stopped by a block picks up
    // speed again gradually.
    const float vy = Mathf::SmoothDamp(body->velocity().y, targetVy, currentVerticalSmoothVelocity, m->verticalSmoothTime,
                                       Mathf::Infinity, dt);
    currentVerticalVelocity = vy;
    body->SetVelocity({vx, vy});
}

// --- stick and swipe -------------------------------------------------------------------------------

void GameStick::Awake() {
    // An instance that does not get the slot leaves here and binds no handler, so a touch is not
    // reported twice.
    if (!oru::ClaimInstance(instance, this)) return;
    if (OruButton::TouchButtonController* c = touchButtonController.Get())
        if (OruButton::Button* b = c->controlledButton.Get()) b->onDown.Add(this, &GameStick::OnButtonDown);
}

void GameStick::OnDestroy() {
    oru::ReleaseInstance(instance, this);
    if (OruButton::TouchButtonController* c = touchButtonController.Get())
        if (OruButton::Button* b = c->controlledButton.Get()) b->onDown.Remove(this, &GameStick::OnButtonDown);
}

bool GameStick::Pressed() const {
    const OruButton::TouchButtonController* c = touchButtonController.Get();
    const OruButton::Button* b = c ? c->controlledButton.Get() : nullptr;
    return b && b->Pressed();
}

// Finger travel since the touch began, not since the last frame, in centimetres so that steering
// feels alike on screens of different density. 320 pixels at 160 dpi are two inches. Without a
// controller it is 0.
float GameStick::Horizontal() {
    const OruButton::TouchButtonController* c = touchButtonController.Get();
    if (!c) return 0.0f;
    const float pixels = c->CurrentTouchPosition().x - c->StartTouchPosition().x;
    // Desktops and the runner without --dpi report none.
    const float dpi = engine::Screen::dpi() > 0.0f ? engine::Screen::dpi() : defaultDPI;
    const float centimeters = pixels / dpi * inchToCentimeters;
    debug_dpi = dpi;
    debug_distanceInCentimeters = centimeters;
    debug_horizontal = centimeters;
    return centimeters;
}

void GameSwipe::Awake() {
    if (!oru::ClaimInstance(instance, this)) return;
    if (OruButton::TouchButtonController* c = touchButtonController.Get()) c->onSwipe.Add(this, &GameSwipe::OnSwipe);
    // Until the first swipe the ball goes straight up.
    direction = Vector3::up();
}

void GameSwipe::OnDestroy() {
    oru::ReleaseInstance(instance, this);
    if (OruButton::TouchButtonController* c = touchButtonController.Get()) c->onSwipe.Remove(this, &GameSwipe::OnSwipe);
}

void GameSwipe::OnSwipe(bool swiping) {
    const OruButton::TouchButtonController* c = touchButtonController.Get();
    // The end of a swipe changes nothing, so the last direction holds until the next one.
    if (!swiping || !c) return;
    const Vector2 d = c->CurrentTouchPosition() - c->StartTouchPosition();
    // The larger axis wins: (-5, 2) gives left. Equal sizes such as (3, 3) count as vertical.
    if (std::abs(d.x) > std::abs(d.y))
        direction = Vector3::right() * Mathf::Sign(d.x);
    else
        direction = Vector3::up() * Mathf::Sign(d.y);
}

}  // namespace skorvel::coilrun
