/*
 * Animates the player's shooter and drives it along a route. TankAnimation picks one TankElement
 * by its saved name and forwards calls to it, while its own transform travels from point to point
 * in DriveLeg; the model hops, squashes and steers in local space beneath it. Poses and hops
 * return to TankDefaultPos, which CaptureRest must record before the model is moved. Looping
 * motion restarts itself from completion callbacks, so it goes on until its tween id is killed.
 * The end of the route starts the sub-level and puts an animated model at rest.
 */
#include "games/fireball/TankAnimation.h"

#include <algorithm>
#include <cmath>

#include "games/fireball/AudioManager.h"
#include "games/fireball/BallsManager.h"
#include "games/fireball/FireBallGameManager.h"
#include "games/fireball/Keys.h"
#include "games/fireball/MapScreen.h"
#include "games/fireball/Particles_Manager.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace skorvel::fireball {

using engine::Ease;
using engine::LoopType;
using engine::Quaternion;
using engine::Ref;
using engine::Tween;
using engine::Vector3;

engine::Ref<TankAnimation> TankAnimation::instance;

namespace {

// Initialising this constant registers the reset; its value is never read.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { TankAnimation::instance = nullptr; });

// One id for all models, unlike myNumber, which differs from model to model.
constexpr const char* kFeverId = "Fever";
constexpr float kIdleYaw = -60.0f;
constexpr float kPlayYaw = 180.0f;
// Time for one way; a full recoil, out and back, takes 0.1 s.
constexpr float kRecoilTime = 0.05f;
constexpr float kRecoilDepth = 0.3f;
constexpr float kIdleStartDelay = 0.18f;
constexpr float kIdleJumpTime = 0.5f;
constexpr float kIdleRestart = 1.0f;
constexpr float kBobHeight = 0.3f;
constexpr float kIdleBobTime = 0.4f;
constexpr float kTravelBobTime = 0.23f;
constexpr float kTravelJumpTime = 0.335f;
// Half of kTravelJumpTime, so the two squash steps end together with the hop.
constexpr float kTravelStep = 0.1675f;
constexpr float kFeverStep = 0.08f;
constexpr float kSteerLimit = 0.7f;
constexpr float kReturnTime = 0.2f;

void Medium() { CustomHaptic::instance().Trigger_Medium(); }

bool MapShowing() { return MapScreen::instance && MapScreen::instance->isOpen(); }

}  // namespace

// --- one model -------------------------------------------------------------------------------

void TankElement::Start() {
    // PoseCharacter may have captured the rest position already and moved the model since, so it
    // is not read again.
    if (!isStartCalled) CaptureRest();
}

void TankElement::CaptureRest() {
    if (FireNozzle) TankDefaultPos = FireNozzle->localPosition();
    // Runs second on purpose: for an animated model the rest position is that of the whole body,
    // even if it has a nozzle. For the others it is the nozzle's.
    if (isAnimated) TankDefaultPos = transform().localPosition();
    isStartCalled = true;
}

// Scales width by a and height by b and leaves depth at the multiplier: with multiplier 2,
// Squash(1.1, 0.9) gives (2.2, 1.8, 2).
Vector3 TankElement::Squash(float a, float b) const {
    const float m = static_cast<float>(multiplier);
    return {m * a, m * b, m};
}

// A single hop of height m in local space, landing on the rest position even while the shooter
// drives on underneath.
Tween TankElement::Jump(float time) {
    engine::Transform* t = &transform();
    // Read at the call, not when a delay added by the caller runs out.
    const Vector3 from = t->localPosition();
    const Vector3 to = TankDefaultPos;
    const float height = static_cast<float>(multiplier);
    // Held by both callbacks, because they outlive this function.
    auto progress = std::make_shared<float>(0.0f);
    return engine::Tweens::To([progress] { return *progress; },
                              [t, from, to, height, progress](float k) {
                                  *progress = k;
                                  // Zero at both ends and equal to height halfway: k = 0.25 gives
                                  // 0.75 of the height, k = 0.5 all of it.
                                  const float arc = 4.0f * height * k * (1.0f - k);
                                  t->SetLocalPosition(Vector3::Lerp(from, to, k) + Vector3(0.0f, arc, 0.0f));
                              },
                              1.0f, time)
        .SetTarget(t)
        .SetEase(Ease::InOutSine);
}

void TankElement::DoKillEverything() {
    // Cleared along with the pending call, so an idle callback that still ran would do nothing.
    _idlePending = false;
    CancelInvoke("Idle");
    engine::Tweens::Kill(&gameObject());
    // Stops the squash sequence, whose completion would otherwise start the next hop.
    engine::Tweens::Kill(myNumber);
}

void TankElement::TankAnim_Start() {
    if (isAnimated) {
        // A shot may come during the last recoil; stopping it and resetting the scale gives each
        // shot the same full squash.
        engine::Tweens::Kill(&transform());
        transform().SetLocalScale(Vector3::one());
        Ref<TankElement> self = this;
        engine::ScaleTween(transform(), {1.1f, 0.8f, 1.0f}, kRecoilTime).SetEase(Ease::Linear).OnComplete([self] {
            if (self) engine::ScaleTween(self->transform(), Vector3::one(), kRecoilTime).SetEase(Ease::Linear);
        });
        return;
    }
    if (!FireNozzle) return;
    engine::Transform& nozzle = *FireNozzle;
    engine::Tweens::Kill(&nozzle);
    // Back to rest first, so quick shots each get the whole 0.3 stroke and the nozzle does not
    // creep backwards.
    nozzle.SetLocalPosition(TankDefaultPos);
    const Vector3 rest = TankDefaultPos;
    // The return stroke starts later, when the nozzle may be gone, so it is held by a Ref and
    // checked.
    Ref<engine::Transform> n = &nozzle;
    engine::LocalMoveTween(nozzle, rest - Vector3(0.0f, 0.0f, kRecoilDepth), kRecoilTime)
        .SetEase(Ease::Linear)
        .OnComplete([n, rest] {
            if (n) engine::LocalMoveTween(*n, rest, kRecoilTime).SetEase(Ease::Linear);
        });
}

void TankElement::PoseCharacter() {
    // This can run before Start, and the lines below move the model, so the rest position has to
    // be captured first.
    if (!isStartCalled) CaptureRest();
    DoKillEverything();
    transform().SetLocalPosition(TankDefaultPos);
    transform().SetLocalRotation(Quaternion::Euler(0.0f, kIdleYaw, 0.0f));
    if (isAnimated) StartJumpingIdle();
}

// Flying bobs in an endless yoyo. Jumping plays one hop with a full backward turn and relies on
// IdleSquash to call this method again, so killing that sequence also ends the cycle.
void TankElement::StartJumpingIdle() {
    const float m = static_cast<float>(multiplier);
    switch (_characterBehaviour) {
        case CharacterBehaviour::Flying:
            engine::LocalMoveTween(transform(), TankDefaultPos + Vector3(0.0f, kBobHeight * m, 0.0f), kIdleBobTime)
                .SetEase(Ease::InOutSine)
                .SetLoops(-1, LoopType::Yoyo);
            return;
        case CharacterBehaviour::Jumping:
            // The 0.18 s delay leaves room for the first squash, and the hop then spans the two
            // middle steps, from 0.18 s to 0.68 s.
            Jump(kIdleJumpTime).SetDelay(kIdleStartDelay);
            engine::LocalRotateTween(transform(), {0.0f, -360.0f, 0.0f}, kIdleJumpTime, engine::RotateMode::FastBeyond360)
                .SetRelative()
                .SetDelay(kIdleStartDelay);
            IdleSquash();
            return;
        case CharacterBehaviour::NoMovement:
            return;
    }
}

// The steps add up to 0.86 s: crouch before the hop, stretch on the way up, squash on the way
// down, then settle. With the 1 s pause, a new cycle begins every 1.86 s.
void TankElement::IdleSquash() {
    engine::Tweens::Kill(myNumber);
    transform().SetLocalScale(Squash(1.0f, 1.0f));
    Ref<TankElement> self = this;
    engine::Sequence s = engine::Tweens::Sequence();
    s.Append(engine::ScaleTween(transform(), Squash(1.1f, 0.9f), 0.18f).SetEase(Ease::OutSine));
    s.Append(engine::ScaleTween(transform(), Squash(0.9f, 1.1f), 0.25f).SetEase(Ease::InSine));
    // Falls at 0.43 s, the top of the hop, and is left out while the map is open.
    s.AppendCallback([self] {
        if (self && !MapShowing()) Medium();
    });
    s.Append(engine::ScaleTween(transform(), Squash(1.1f, 0.9f), 0.25f).SetEase(Ease::OutSine));
    s.Append(engine::ScaleTween(transform(), Squash(1.0f, 1.0f), 0.18f).SetEase(Ease::InSine));
    s.SetId(myNumber).SetTarget(&transform()).OnComplete([self] {
        if (!self) return;
        // Set before the delayed call so that DoKillEverything can call it off during the pause.
        self->_idlePending = true;
        self->Invoke("Idle", [self] {
            if (self && self->_idlePending) {
                self->_idlePending = false;
                self->StartJumpingIdle();
            }
        }, kIdleRestart);
    });
}

void TankElement::StartJumping() {
    const float m = static_cast<float>(multiplier);
    switch (_characterBehaviour) {
        case CharacterBehaviour::Flying:
            // Height and time both grow with the multiplier, so big and small models bob at the
            // same average speed: 0.3 in 0.23 s, or 0.6 in 0.46 s.
            engine::LocalMoveTween(transform(), TankDefaultPos + Vector3(0.0f, kBobHeight * m, 0.0f), m * kTravelBobTime)
                .SetEase(Ease::InOutSine)
                .SetLoops(-1, LoopType::Yoyo);
            return;
        case CharacterBehaviour::Jumping: {
            Jump(kTravelJumpTime);
            // Its completion calls StartJumping again, which is what keeps the hops going.
            TravelSquash();
            return;
        }
        case CharacterBehaviour::NoMovement:
            return;
    }
}

void TankElement::TravelSquash() {
    engine::Tweens::Kill(myNumber);
    // Starts at the scale where the last step ends, so repeated hops join without a jump in size.
    transform().SetLocalScale(Squash(1.1f, 0.9f));
    Ref<TankElement> self = this;
    engine::Sequence s = engine::Tweens::Sequence();
    s.Append(engine::ScaleTween(transform(), Squash(0.9f, 1.1f), kTravelStep).SetEase(Ease::InSine));
    s.AppendCallback([self] {
        if (self) Medium();
    });
    s.Append(engine::ScaleTween(transform(), Squash(1.1f, 0.9f), kTravelStep).SetEase(Ease::OutSine));
    s.SetId(myNumber).SetTarget(&transform()).OnComplete([self] {
        if (self) self->StartJumping();
    });
}

// Ends the travelling hops wherever they are and puts the body back at rest. Models that are not
// animated never started them.
void TankElement::ReachFinalDestination() {
    if (!isAnimated) return;
    DoKillEverything();
    transform().SetLocalPosition(TankDefaultPos);
    transform().SetLocalScale(Vector3::one());
}

// Hops back to the rest position while turning to yaw.
void TankElement::Align(float jumpTime, float yaw) {
    DoKillEverything();
    Ref<TankElement> self = this;
    Jump(jumpTime).OnComplete([self, yaw] {
        if (!self) return;
        // Stops the squash loop started below, which would go on hopping; the exact pose is then
        // set because the squash ends at 1.1 by 0.9, not at neutral.
        self->DoKillEverything();
        self->transform().SetLocalPosition(self->TankDefaultPos);
        self->transform().SetLocalScale(self->Squash(1.0f, 1.0f));
        self->transform().SetLocalRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
    });
    engine::LocalRotateTween(transform(), {0.0f, yaw, 0.0f}, jumpTime, engine::RotateMode::Fast);
    TravelSquash();
}

// The hop lasts as long as TravelSquash, 0.335 s, and the model ends at yaw 180.
void TankElement::AllignedToPerfectPos() { Align(kTravelJumpTime, kPlayYaw); }

void TankElement::AllignedToPerfectPos_CharacterScreen() {
    if (!isAnimated) return;
    Align(kIdleJumpTime, kIdleYaw);
}

// A short lead-in takes the model from neutral to one extreme, and the yoyo then swings between
// the two extremes until kFeverId is killed.
void TankElement::StartFever() {
    engine::Tweens::Kill(kFeverId);
    transform().SetLocalScale(Squash(1.0f, 1.0f));
    Ref<TankElement> self = this;
    engine::ScaleTween(transform(), Squash(1.2f, 0.8f), kFeverStep)
        .SetEase(Ease::OutSine)
        .SetId(kFeverId)
        .OnComplete([self] {
            if (!self) return;
            engine::ScaleTween(self->transform(), self->Squash(0.8f, 1.2f), kFeverStep)
                .SetEase(Ease::InOutSine)
                .SetLoops(-1, LoopType::Yoyo)
                .SetId(kFeverId);
        });
}

// The callback waits for the 0.08 s return to neutral, so GatherEnergyFinish runs once the model
// has its normal shape. Game over passes false and skips it.
void TankElement::EndFever(bool callBack) {
    engine::Tweens::Kill(kFeverId);
    engine::ScaleTween(transform(), Squash(1.0f, 1.0f), kFeverStep).SetEase(Ease::InSine).SetId(kFeverId).OnComplete([callBack] {
        if (callBack && BallsManager::instance) BallsManager::instance->GatherEnergyFinish();
    });
}

void TankElement::StopFever() { EndFever(true); }
void TankElement::StopFever_GameOver() { EndFever(false); }

void TankElement::MoveTankParent(float _distance) {
    Vector3 p = transform().localPosition();
    // The limit applies to the sum: at 0.6, a step of 0.3 stops at 0.7. Only the model shifts, so
    // the shooter's place on the route is unchanged.
    p.x = std::clamp(p.x + _distance, -kSteerLimit, kSteerLimit);
    transform().SetLocalPosition(p);
}

// Undoes the sideways steering in 0.2 s, then sets the exact rest position.
void TankElement::SetDefaultPos_EverySubLevelClear() {
    Ref<TankElement> self = this;
    engine::LocalMoveTween(transform(), TankDefaultPos, kReturnTime).SetEase(Ease::InOutSine).OnComplete([self] {
        if (self) self->transform().SetLocalPosition(self->TankDefaultPos);
    });
}

// --- the shooter -----------------------------------------------------------------------------

void TankAnimation::Awake() {
    if (!instance) instance = this;
}

// The first flag wins when both are on; without a game manager the default list is used.
const std::vector<int>& TankAnimation::SkinList() const {
    FireBallGameManager* gm = FireBallGameManager::instance.Get();
    if (gm && gm->isV112_NewSkins) return NewSkinsArray;
    if (gm && gm->isV113_Skins) return Skins_V13Array;
    return DefaultSkinsArray;
}

void TankAnimation::Start() {
    if (!instance) instance = this;
    // A second pass would apply the skin indices to the list already cut down.
    if (_started) return;
    _started = true;
    _sceneModels = AllTankArray;
    AllTankArray.clear();
    // Skin lists hold indices into the scene's order, which _sceneModels keeps; at() throws on an
    // index outside it.
    for (int k : SkinList()) AllTankArray.push_back(_sceneModels.at(static_cast<size_t>(k)));
    SetTankTemporary();
}

// Falls back to the first model when the saved name matches none, and to null when there are no
// models.
TankElement* TankAnimation::GetCurrentCannon() const {
    const std::string selected = engine::PlayerPrefs::GetString(keys::SelectedCannon, keys::kDefaultSkin);
    for (const auto& model : AllTankArray)
        if (model && model->myName == selected) return model.Get();
    return AllTankArray.empty() ? nullptr : AllTankArray.front().Get();
}

void TankAnimation::SetTankTemporary() {
    CurrentTank = GetCurrentCannon();
    for (size_t i = 0; i < AllTankArray.size(); ++i) {
        TankElement* model = AllTankArray[i].Get();
        if (!model) continue;
        model->gameObject().SetActive(false);
        // A separate id for each model, so killing one model's squash leaves the others running.
        // It has to be set before any squash starts.
        model->myNumber = "GamePlay_" + std::to_string(i);
    }
    if (CurrentTank) CurrentTank->gameObject().SetActive(true);
}

void TankAnimation::EnableTank() {
    if (Particles_Manager::instance) Particles_Manager::instance->ClearPlayerTankParticle();
    // Lets DestroyTankParticle work again; until then its repeated calls do nothing.
    isDestroyTankCalled = false;
    if (CurrentTank) CurrentTank->gameObject().SetActive(true);
}

void TankAnimation::DestroyTankParticle() {
    if (isDestroyTankCalled) return;
    isDestroyTankCalled = true;
    CustomHaptic::instance().Trigger_Heavy();
    if (!CurrentTank) return;
    // Hides the model but keeps the object, so its position and colour can still be read below.
    CurrentTank->gameObject().SetActive(false);
    if (Particles_Manager::instance)
        Particles_Manager::instance->Play_DestroyTank(CurrentTank->transform().position(), CurrentTank->MyColor,
                                                      CurrentTank->isAnimated);
}

// Expects world positions and flattens them to one height. An empty list changes nothing on
// screen, and a single point places the shooter there at once, without a drive and without
// StartSubLevel.
void TankAnimation::AssignPosition(const std::vector<Vector3>& _posGlobalArray) {
    posGlobalArray = _posGlobalArray;
    for (Vector3& p : posGlobalArray) p.y = kRouteHeight;
    if (posGlobalArray.empty()) return;
    // Stops a drive still under way, whose completion would otherwise advance moveCounter on the
    // new route.
    engine::Tweens::Kill(&transform());
    if (posGlobalArray.size() == 1) {
        transform().SetPosition(posGlobalArray.front());
        transform().SetLocalRotation(Quaternion::identity());
        return;
    }
    moveCounter = 0;
    DriveLeg();
    if (CurrentTank && CurrentTank->isAnimated) CurrentTank->StartJumping();
}

// Drives one leg and calls itself from the completion. With 4 points the targets are 0, 1 and 2;
// the last point is never driven to.
void TankAnimation::DriveLeg() {
    const int n = static_cast<int>(posGlobalArray.size());
    const Vector3 target = posGlobalArray[static_cast<size_t>(moveCounter)];
    const Vector3 start = transform().position();
    FireBallGameManager* gm = FireBallGameManager::instance.Get();
    const bool faster = !gm || gm->isV110_MovementFaster;
    const float speed = faster ? kSpeed : kSlowSpeed;
    const float turnSpeed = faster ? kTurnSpeed : kSlowTurnSpeed;
    Ease ease = Ease::Linear;
    if (moveCounter == 0) ease = Ease::InSine;
    // Checked second, so with 2 points the single leg slows down at its end and does not ease in.
    if (moveCounter == n - 2) ease = Ease::OutSine;
    const float distance = Vector3::Distance(start, target);
    Vector3 look = target - start;
    // Heading only, so the shooter does not tilt.
    look.y = 0.0f;
    // A target almost underfoot gives no direction to face, so the turn is skipped.
    if (look.sqrMagnitude() > 1e-6f) {
        const Quaternion facing = Quaternion::LookRotation(look.normalized(), Vector3::up());
        const float angle = Quaternion::Angle(transform().rotation(), facing);
        // Time follows the angle: 90 degrees at a turnSpeed of 180 would take half a second. The
        // turn runs alongside the move, which does not wait for it.
        if (angle > 0.0f) engine::RotateQuaternionTween(transform(), facing, angle / turnSpeed).SetEase(ease);
    }
    Ref<TankAnimation> self = this;
    engine::MoveTween(transform(), target, distance / speed).SetEase(ease).OnComplete([self, n] {
        if (!self) return;
        ++self->moveCounter;
        if (self->moveCounter < n - 1) {
            self->DriveLeg();
            return;
        }
        if (FireBallGameManager::instance) FireBallGameManager::instance->StartSubLevel();
        // Comes after StartSubLevel, so the travelling hop is ended and the rest pose set last.
        if (self->CurrentTank) self->CurrentTank->ReachFinalDestination();
    });
}

void TankAnimation::TankAnim_Start() {
    if (CurrentTank) CurrentTank->TankAnim_Start();
}

void TankAnimation::PoseCharacter() {
    // Other models may still have an idle cycle pending from when they were selected.
    for (const auto& model : AllTankArray)
        if (model && model != CurrentTank) model->DoKillEverything();
    if (CurrentTank) CurrentTank->PoseCharacter();
}

void TankAnimation::AllignedToPerfectPos() {
    if (CurrentTank) CurrentTank->AllignedToPerfectPos();
}
void TankAnimation::DoKillEverything() {
    if (CurrentTank) CurrentTank->DoKillEverything();
}
void TankAnimation::StartFever() {
    if (CurrentTank) CurrentTank->StartFever();
}
void TankAnimation::StopFever() {
    if (CurrentTank) CurrentTank->StopFever();
}
void TankAnimation::StopFever_GameOver() {
    if (CurrentTank) CurrentTank->StopFever_GameOver();
}
void TankAnimation::MoveTankParent(float _distance) {
    if (CurrentTank) CurrentTank->MoveTankParent(_distance);
}
void TankAnimation::SetDefaultPos_EverySubLevelClear() {
    if (CurrentTank) CurrentTank->SetDefaultPos_EverySubLevelClear();
}

}  // namespace skorvel::fireball
