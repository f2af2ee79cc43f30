/*
 * Runs the shooting of a sub-level from a ball list and one swappable per-frame routine. Entries
 * of BallsList before counter are spent and the one at counter leaves next; destroyed balls may
 * stay in the list as empty references, so the indices hold. GetInput fills the bar and fires, and
 * at a full bar ActivateFireBtn picks the button, the gathering or the swallow by the game
 * manager's flags. Gathering runs StartFiring_Fever, then waits for GatherEnergyFinish to install
 * PowerBallsFire_Auto. ActivateFireBtn with false ends the boost and returns to GetInput or, on
 * game over, to no routine.
 */
#include "games/fireball/BallsManager.h"

#include <algorithm>
#include <cmath>

#include "games/fireball/AudioManager.h"
#include "games/fireball/BallElement.h"
#include "games/fireball/BaseManager.h"
#include "games/fireball/BlinkEffect.h"
#include "games/fireball/CameraManager.h"
#include "games/fireball/ColorManager.h"
#include "games/fireball/FireBallGameManager.h"
#include "games/fireball/HUD_Manager.h"
#include "games/fireball/Keys.h"
#include "games/fireball/LevelManager.h"
#include "games/fireball/Particles_Manager.h"
#include "games/fireball/RingsManager.h"
#include "games/fireball/ShakeEffect.h"
#include "games/fireball/StackManager.h"
#include "games/fireball/TankAnimation.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Prefabs.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics3d/Physics.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace skorvel::fireball {

using engine::GameObject;
using engine::Vector3;

engine::Ref<BallsManager> BallsManager::instance;

namespace {

// The constant exists for the side effect of its initialiser, which registers the callback that
// empties the static reference.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { BallsManager::instance = nullptr; });

constexpr float kPulseScale = 1.2f;
constexpr float kPulseTime = 0.4f;

FireBallGameManager* Gm() { return FireBallGameManager::instance.Get(); }
CustomHaptic& Haptic() { return CustomHaptic::instance(); }

ShakeEffect* CameraShake() {
    return CameraManager::instance ? CameraManager::instance->GetComponent<ShakeEffect>() : nullptr;
}

void BoostEffects(bool on) {
    if (Particles_Manager::instance) Particles_Manager::instance->PlayBoostEffect(on);
    if (ColorManager* colors = ColorManager::instance.Get()) {
        if (on) {
            colors->ActivateBoostMode();
        } else {
            colors->DeactivateBoostMode();
        }
    }
    if (HUD_Manager::instance) HUD_Manager::instance->ActivateFeverText(on);
}

void GatherParticles(bool on) {
    if (Particles_Manager::instance) Particles_Manager::instance->PlayGatherFeverPaticles(on);
}

}  // namespace

void BallsManager::Awake() {
    // The first manager to wake keeps the slot; Start tries again in case it has been emptied
    // since.
    if (!instance) instance = this;
}

void BallsManager::Start() {
    if (!instance) instance = this;
    // AimTest casts against this layer alone, so an obstacle must be on it to count as blocking.
    layerMask = static_cast<int>(engine::LayerMask::GetMask({"Ignore Raycast"}));
    if (V15Canvas) V15Canvas->SetActive(false);
    if (V16Canvas) {
        V16Canvas->SetActive(true);
        // The bar is found by its child name, so renaming that child loses the lookup. The code
        // that uses BarImage tests it for null.
        if (engine::Transform* bar = V16Canvas->transform().Find("Bar"))
            BarImage = bar->gameObject().GetComponent<engine::Image>();
    }
    if (Gm() && Gm()->isV112_NoFever && V16Canvas) V16Canvas->SetActive(false);
}

void BallsManager::Update() {
    // A null routine means idle: no input is read, no shot leaves and the bar stands still.
    if (thisUpdate) (this->*thisUpdate)();
}

// Appends to the end of BallsList, which is also the firing order, so a ball added in mid-level is
// fired last. The copy is activated here, so the template itself may be inactive.
GameObject* BallsManager::NewBall(GameObject& from, Vector3 localPosition) {
    GameObject* ball = engine::Instantiate(from, &transform());
    ball->SetActive(true);
    ball->transform().SetLocalPosition(localPosition);
    BallsList.emplace_back(ball);
    return ball;
}

// Starts a sub-level with one ball for each hit needed: 20 tower hits and 3 reward hits give 23
// balls. currentPatternNo must lie within both arrays, since at() throws otherwise.
void BallsManager::GenerateBalls() {
    for (engine::Transform* child : transform().children()) engine::Object::Destroy(&child->gameObject());
    BallsList.clear();
    counter = 0;
    perfectCount = 0;
    LevelManager* levels = LevelManager::instance.Get();
    if (levels && ballTemplate) {
        const size_t c = static_cast<size_t>(levels->currentPatternNo);
        const int count = levels->HitValuesArray.at(c) + levels->RewardHitValuesArray.at(c);
        const bool rugby = ThemeManager::instance && ThemeManager::instance->isSuperBowl && rugbyBallTemplate;
        GameObject& from = rugby ? *rugbyBallTemplate : *ballTemplate;
        for (int i = 0; i < count; ++i) NewBall(from, kParkedPos);
    }
    fireRateDecrease = kStartInterval;
}

// Refills the pool after a fail so that the unfired balls match the hits left. Take 20 balls with
// 7 hits made and 13 left: the 13 surviving balls are destroyed and erased, 7 empty entries
// remain, counter becomes 20 - 13 = 7, and 13 new balls bring the list back to 20. The old size
// must be read before the loop, because erasing shrinks the list.
void BallsManager::GenerateBalls_Continue() {
    counter = poolSize();
    for (engine::Transform* child : transform().children()) {
        GameObject& ball = child->gameObject();
        if (ball.layer() == kKeptLayer) continue;
        std::erase_if(BallsList, [&ball](const engine::Ref<GameObject>& entry) { return entry.Get() == &ball; });
        engine::Object::Destroy(&ball);
    }
    const int h = HUD_Manager::instance ? HUD_Manager::instance->GetHitCount() : 0;
    counter -= h;
    // A hit count above the old pool size would otherwise give a negative index.
    counter = std::max(0, counter);
    // The ordinary ball also in the super-bowl world.
    if (ballTemplate)
        for (int i = 0; i < h; ++i) NewBall(*ballTemplate, kRefillPos);
}

void BallsManager::StartInput() {
    thisUpdate = &BallsManager::GetInput;
    ActivateBarImage(true);
}

// Leaves barCounter as it is; callers that want an empty bar clear it themselves.
void BallsManager::StopInput() {
    thisUpdate = nullptr;
    ActivateBarImage(false);
    GatherParticles(false);
    if (TankAnimation::instance) TankAnimation::instance->StopFever_GameOver();
}

// Balls destroyed by a hit are still listed as empty references, hence the null test.
void BallsManager::StopAllBalls() {
    for (const auto& ball : BallsList)
        if (ball)
            if (auto* element = ball->GetComponent<BallElement>()) element->CollideAndBack();
}

// Drops the next n unfired balls and moves counter past them without shrinking the list. It stops
// at the end of the pool, and zero or a negative n does nothing.
void BallsManager::RemoveBalls(int n) {
    for (int i = 0; i < n && counter < poolSize(); ++i) {
        if (GameObject* ball = BallsList[static_cast<size_t>(counter)].Get()) engine::Object::Destroy(ball);
        ++counter;
    }
}

// barCounter can climb past 1 while the finger stays down, so the display is clamped: 1.3 shows a
// full bar and "100%".
void BallsManager::RefreshBar() {
    const float fill = std::clamp(barCounter, 0.0f, 1.0f);
    if (BarImage) BarImage->SetFillAmount(fill);
    if (PercentageText) PercentageText->SetText(std::to_string(static_cast<int>(std::floor(fill * 100.0f))) + "%");
}

void BallsManager::ResetBar() {
    barCounter = 0.0f;
    if (BarImage) BarImage->SetFillAmount(0.0f);
    if (PercentageText) PercentageText->SetText("0%");
}

void BallsManager::ActivateBarImage(bool isEnable) {
    if (BarImage) BarImage->gameObject().SetActive(isEnable);
}

// The caller must have checked that counter is below poolSize(), since the index is not tested
// here. An empty entry fires nothing but still uses up its turn.
void BallsManager::FireNext(bool fireBall) {
    GameObject* ball = BallsList[static_cast<size_t>(counter)].Get();
    if (ball) {
        auto* element = ball->GetComponent<BallElement>();
        if (fireBall && element) {
            // Set before Fire, which picks the trigger radius and hides the mesh by this flag.
            element->isFireBall = true;
            if (Particles_Manager::instance) Particles_Manager::instance->PlayFireBallParticle(ball->transform());
        }
        if (element) element->Fire(perfectCount);
    }
    ++counter;
    if (TankAnimation::instance) TankAnimation::instance->TankAnim_Start();
}

// Sweeps a small sphere from the muzzle towards the tower and colours the base's arrow by whether
// the way is free. Both ends are put at kAimHeight, so the sweep stays level whatever the heights
// of the muzzle and the collider.
void BallsManager::AimTest() {
    TankAnimation* tank = TankAnimation::instance.Get();
    Base* base = BaseManager::instance ? BaseManager::instance->CurrentBase() : nullptr;
    if (!tank || !tank->CurrentTank || !tank->CurrentTank->FirePos || !base || !base->StaticCollider) return;
    Vector3 from = tank->CurrentTank->FirePos->position();
    from.y = kAimHeight;
    Vector3 to = base->StaticCollider->transform().position();
    to.y = kAimHeight;
    engine::RaycastHit hit;
    const bool blocked = engine::Physics::SphereCast(from, kAimRadius, (to - from).normalized(), hit, kAimDistance,
                                                     engine::LayerMask(static_cast<uint32_t>(layerMask)));
    base->ChangeColorOfArrow(!blocked);
}

// Moves the tank by the pointer's horizontal travel since the last call. Both screen points are
// projected at the same depth; with different depths the world distances could not be compared.
void BallsManager::Steer() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    Vector3 now = engine::Input::mousePosition();
    now.z = kSteerDepth;
    Vector3 before = prevMousePosition;
    before.z = kSteerDepth;
    currentWorldPos = camera->ScreenToWorldPoint(now);
    prevWorldPos = camera->ScreenToWorldPoint(before);
    if (currentWorldPos.x != prevWorldPos.x && TankAnimation::instance)
        TankAnimation::instance->MoveTankParent(currentWorldPos.x - prevWorldPos.x);
    prevMousePosition = engine::Input::mousePosition();
}

// One frame of touch play. The timer falls by 1 per call whether or not the finger is down, so
// after a long enough pause the first touch fires at once.
void BallsManager::GetInput() {
    timer -= 1.0f;
    ++frameCount;
    if (frameCount % 2 == 0) AimTest();
    FireBallGameManager* gm = Gm();
    if (!engine::Input::GetMouseButton(0)) {
        // A full bar does not drain, so it waits for the button; a partial one empties about three
        // times slower than it fills.
        if (barCounter < 1.0f) {
            barCounter = std::max(0.0f, barCounter - kDrain);
            RefreshBar();
        }
        fireRateDecrease = kStartInterval;
        if (gm && gm->isV110_CharacterMove) {
            currentWorldPos = prevWorldPos = Vector3::zero();
            // Following the pointer while it is up keeps the next touch from jerking the tank by
            // the distance between two touches.
            prevMousePosition = engine::Input::mousePosition();
        }
        perfectCount = 0;
        return;
    }
    // A touch on the interface neither fills the bar nor fires.
    if (engine::Input::touchCount() > 0) {
        engine::EventSystem* events = engine::EventSystem::current();
        if (events && events->IsPointerOverGameObject(engine::Input::GetTouch(0).fingerId)) {
            engine::Debug::Log("In over GUI ");
            return;
        }
    }
    barCounter += kFill;
    RefreshBar();
    if (barCounter >= 1.0f) {
        bool enable = counter < poolSize();
        // In this variant the balls meant for the gem, or for the chest in the last sub-level,
        // cannot start a fever: with exactly kGemHits balls left before the last sub-level,
        // counter equals onlyReward and enable is false.
        if (gm && gm->isV110_NoFeverChest) {
            LevelManager* levels = LevelManager::instance.Get();
            const bool last = levels && levels->currentPatternNo == levels->subLevelCount - 1;
            const int onlyReward = last ? poolSize() - LevelManager::kChestHits : poolSize() - LevelManager::kGemHits;
            enable = counter < onlyReward;
        }
        ActivateFireBtn(enable, false);
    }
    if (timer <= 0.0f) {
        // The interval counts frames and is reloaded before it shrinks. A value of 4.9 still takes
        // five frames, because the timer must reach 0 or less; at the floor of 3 a ball leaves
        // every third frame.
        timer = fireRateDecrease;
        if (counter < poolSize()) {
            FireNext(false);
            ++perfectCount;
            fireRateDecrease = std::max(kShortestInterval, fireRateDecrease - kIntervalStep);
        }
    }
    if (gm && gm->isV110_CharacterMove) Steer();
}

// The running pulse is killed and the scale reset first, so pulses do not stack or start from a
// half-grown button. The new one swings between 1 and 1.2 without end until it is killed.
void BallsManager::ScaleButton(bool pulse) {
    if (!FireBallBtnImage) return;
    engine::Transform& button = FireBallBtnImage->transform();
    engine::Tweens::Kill(&button);
    button.SetLocalScale(Vector3::one());
    if (pulse)
        engine::ScaleTween(button, kPulseScale, kPulseTime)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

void BallsManager::ActivateFireBtn(bool isEnable, bool isGameOver) {
    FireBallGameManager* gm = Gm();
    if (gm && gm->isV112_NoFever) return;
    // GetInput calls this in each touched frame with a full bar; acting on changes alone keeps the
    // fever or swallow from starting again every time.
    if (isEnable == isPrevEnable) return;
    // Stored before the branches, because the closing call with false is ignored unless this is
    // already true.
    isPrevEnable = isEnable;
    const bool feverMode = gm && gm->isV16_FeverMode;
    const bool swallow = gm && gm->isV112_SwallowFever;
    if (!feverMode && !swallow) {
        if (HUD_Manager::instance) HUD_Manager::instance->SetFireBallBarObj(isEnable);
        ScaleButton(false);
    }
    if (isEnable) {
        if (feverMode) {
            StartGatherEnergy();
        } else if (swallow) {
            SwallowFire();
        } else {
            ScaleButton(true);
        }
        return;
    }
    // On game over no routine is left running, while a normal end goes back to reading touches.
    if (isGameOver) {
        thisUpdate = nullptr;
    } else {
        StartInput();
    }
    BoostEffects(false);
    GatherParticles(false);
    if (TankAnimation::instance) TankAnimation::instance->StopFever_GameOver();
    Haptic().Trigger_Heavy();
}

// Needs a full bar and GetInput as the running routine, so clicks during the gathering or the
// fever are ignored.
void BallsManager::FireBtnClick() {
    if (thisUpdate != &BallsManager::GetInput || barCounter < 1.0f) return;
    FireBallGameManager* gm = Gm();
    if (gm && gm->isV17_FeverMode_Trigger) {
        StartGatherEnergy();
        if (HUD_Manager::instance) HUD_Manager::instance->SetFireBallBarObj(false);
        ScaleButton(false);
    } else {
        TriggerFireBall();
    }
}

// Fires a single fire ball and stops the input behind it; BallElement starts it again when that
// ball hits the tower or the chest.
void BallsManager::TriggerFireBall() {
    if (counter >= poolSize()) return;
    barCounter = 0.0f;
    FireNext(true);
    StopInput();
}

// Swapping the routine here stops touch fire while the energy gathers. The rings slowed in the
// trigger variant get their normal speed back in GatherEnergyFinish.
void BallsManager::StartGatherEnergy() {
    barCounter = 0.0f;
    GatherParticles(true);
    Haptic().Trigger_Heavy();
    if (TankAnimation::instance) TankAnimation::instance->StartFever();
    powerGatherTimer = kGatherTime;
    thisUpdate = &BallsManager::StartFiring_Fever;
    if (ShakeEffect* shake = CameraShake()) shake->ShakeForSomeTime();
    if (Gm() && Gm()->isV17_FeverMode_Trigger && RingsManager::instance) RingsManager::instance->SlowMovement();
}

void BallsManager::StartFiring_Fever() {
    powerGatherTimer -= engine::Time::smoothDeltaTime();
    if (powerGatherTimer > 0.0f) return;
    // Cleared before StopFever, so a routine installed during that call is not overwritten.
    // Otherwise the manager idles until GatherEnergyFinish is called.
    thisUpdate = nullptr;
    if (TankAnimation::instance) TankAnimation::instance->StopFever();
}

void BallsManager::GatherEnergyFinish() {
    if (BlinkEffect::instance) BlinkEffect::instance->ActivateBlinkEffect(engine::Color::white());
    if (ShakeEffect* shake = CameraShake()) shake->EnableLiteShake();
    // A zero timer makes the first automatic step fire at once; after that a ball leaves every
    // fourth frame.
    timer = 0.0f;
    GatherParticles(false);
    Haptic().Trigger_Heavy();
    fireRateDecrease = kFeverInterval;
    thisUpdate = &BallsManager::PowerBallsFire_Auto;
    BoostEffects(true);
    if (Gm() && Gm()->isV17_FeverMode_Trigger && RingsManager::instance) RingsManager::instance->RegularMovement();
}

// Fires without looking at the finger and does not end itself: when the pool is used up it keeps
// running without effect until ActivateFireBtn or StopInput replaces it.
void BallsManager::PowerBallsFire_Auto() {
    timer -= 1.0f;
    RefreshBar();
    if (timer > 0.0f) return;
    timer = fireRateDecrease;
    if (counter >= poolSize()) return;
    FireNext(true);
    ++perfectCount;
}

void BallsManager::DeactivateFireBtn() {
    if (Gm() && Gm()->isV17_FeverMode_Trigger) return;
    ActivateFireBtn(false, false);
}

// Takes up to eight pieces at once and pauses the input for kSwallowTime.
void BallsManager::SwallowFire() {
    engine::Debug::Log("Swallow Fire called");
    barCounter = 0.0f;
    StopInput();
    if (BlinkEffect::instance) BlinkEffect::instance->ActivateBlinkEffect(engine::Color::white());
    if (ShakeEffect* shake = CameraShake()) shake->EnableLiteShake();
    timer = 0.0f;
    Haptic().Trigger_Heavy();
    BoostEffects(true);

    StackManager* stack = StackManager::instance.Get();
    int d = stack ? static_cast<int>(stack->stackList.size()) : 0;
    int k = 0;
    for (const auto& ball : BallsList) {
        BallElement* element = ball ? ball->GetComponent<BallElement>() : nullptr;
        // Counts just the shots in flight: unfired balls and balls that have already hit are left
        // out.
        if (!element || !element->isBallFired || !element->canAcceptCall) continue;
        // Closing the latch makes a tower or barrier trigger that still arrives for this ball do
        // nothing.
        element->canAcceptCall = false;
        engine::Tweens::Kill(&ball->transform());
        engine::Object::Destroy(ball.Get());
        ++k;
    }
    d = std::min(d, kSwallowPieces);
    if (HUD_Manager::instance) HUD_Manager::instance->BallHit(d);
    // The destroyed shots were not hits: the unfired balls must come to the hit count left, so take
    // the shots out of what is removed, and give back what the shots took beyond it.
    RemoveBalls(std::max(0, d - k));
    // With 20 pieces and 3 shots in flight, d is 8, 5 unfired balls are dropped and none come
    // back. With 2 pieces and 3 shots, d is 2, nothing is dropped and one ball is added. This
    // comes after the loop over BallsList because appending would invalidate its iterators.
    if (ballTemplate)
        for (int i = d; i < k; ++i) NewBall(*ballTemplate, kParkedPos);
    if (stack) stack->SwallowEffect(d);
    if (FireBallGameManager* gm = Gm()) gm->score += static_cast<int64_t>(d) * keys::StoredLevel();
    if (HUD_Manager::instance) HUD_Manager::instance->UpdateScoreText();
    // The delayed call is what ends the boost and restarts the input that was stopped above.
    Invoke("SwallowOver", [this] { SwallowOver(); }, kSwallowTime);
}

void BallsManager::SwallowOver() { ActivateFireBtn(false, false); }

}  // namespace skorvel::fireball
