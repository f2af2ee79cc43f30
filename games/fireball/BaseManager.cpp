/*
 * Places one base per sub-level in a chain, puts a destructible reward on each, and runs what
 * happens when that reward is hit. SetAllBase rebuilds the chain and GemList; after that
 * LevelManager's currentPatternNo is the index CurrentBase, SetStaticCollider and AssignParent
 * work from, so bases and rewards must stay in sub-level order. Gem::Hit counts a reward down: a
 * gem pays out and clears the sub-level at once, while a chest goes through OpenChest, whose
 * chained tweens and delayed calls pay out and clear it later.
 */
#include "games/fireball/BaseManager.h"

#include <cmath>

#include "games/fireball/AudioManager.h"
#include "games/fireball/BallsManager.h"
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
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/core/Random.h"
#include "platform/core/StaticState.h"
#include "platform/math/Mathf.h"
#include "platform/physics3d/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TextMesh.h"

namespace skorvel::fireball {

using engine::Ease;
using engine::GameObject;
using engine::Vector3;

engine::Ref<BaseManager> BaseManager::instance;

namespace {

[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { BaseManager::instance = nullptr; });

// The chest's opening, at the faster movement's timings.
constexpr float kSpinAngle = 1695.0f;
// Lift and drop take 0.9849 + 0.0335 = 1.0184 s, a shade more than the 1.005 s spin, so the chest
// has stopped turning when it lands. Changing one of the three means rechecking the others.
constexpr float kSpinTime = 1.005f;
constexpr float kLift = 2.5f;
constexpr float kLiftTime = 0.9849f;
constexpr float kDropTime = 0.0335f;
constexpr float kLidAngle = 240.0f;
constexpr float kLidTime = 0.335f;
constexpr float kRewardDelay = 0.3f;
constexpr float kLevelEndDelay = 1.0f;
constexpr int kChestGemsLow = 5;
constexpr int kChestGemsHigh = 10;
constexpr int kAngleLow = 10;
constexpr int kAngleHigh = 40;

// Tolerates an empty part or one without a renderer, so a chest model may leave out some of its
// pieces.
void SetMaterial(GameObject* part, const std::shared_ptr<engine::Material>& material) {
    if (!part) return;
    if (auto* renderer = part->GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterial(material);
}

}  // namespace

void Base::ChangeColorOfArrow(bool _isBase) {
    if (!ArrowsImage) return;
    ArrowsImage->material()->SetColor(_isBase ? Arrow_HighlightColor : Arrow_DullColor);
}

void BaseManager::Awake() {
    if (!instance) instance = this;
}

// Falls back to sub-level 0 when there is no LevelManager and gives nullptr when the number lies
// outside BaseArray, so callers have to test the result.
Base* BaseManager::CurrentBase() const {
    const int c = LevelManager::instance ? LevelManager::instance->currentPatternNo : 0;
    if (c < 0 || c >= static_cast<int>(BaseArray.size())) return nullptr;
    return BaseArray[static_cast<size_t>(c)].Get();
}

void BaseManager::SetAllBase() {
    // The rewards are objects of their own, so they are destroyed before the list is emptied;
    // clearing the list alone would leave the old ones standing in the scene.
    for (auto& reward : GemList)
        if (reward) engine::Object::Destroy(reward.Get());
    GemList.clear();
    LevelManager* levels = LevelManager::instance.Get();
    // Without a LevelManager count is 0, so the loop switches the bases off and does not reach the
    // uses of levels further down.
    const int count = levels ? levels->subLevelCount : 0;
    for (size_t i = 0; i < BaseArray.size(); ++i) {
        Base* base = BaseArray[i].Get();
        if (!base) continue;
        const int index = static_cast<int>(i);
        if (index >= count) {
            base->gameObject().SetActive(false);
            continue;
        }
        base->gameObject().SetActive(true);
        if (base->BossLevelText) base->BossLevelText->gameObject().SetActive(index == count - 1);
        // Base 0 keeps its place and anchors the chain. The others start from the previous base's
        // StackPos, so the loop has to run upwards: base i - 1 must be placed first.
        if (index >= 1) {
            const int a = engine::Random::Range(kAngleLow, kAngleHigh);
            // Even indexes swing to +x and odd ones to -x, which makes the zigzag. The angle is
            // measured from world +z, not from the previous base's heading, so the turns do not
            // add up. Index 1 with a = 30 gives an offset of about (-2.4, 0, 4.16) for the 4.8
            // step.
            const float angle = static_cast<float>(index % 2 == 0 ? a : -a) * engine::Mathf::Deg2Rad;
            Base* previous = BaseArray[i - 1].Get();
            Vector3 p = previous->StackPos->position();
            // Both ends of the step get the same height, so the forward vector set below is level
            // and the base does not tilt.
            p.y = kBaseHeight;
            Vector3 position = p + Vector3(std::sin(angle) * kStep, 0.0f, std::cos(angle) * kStep);
            position.y = kBaseHeight;
            base->transform().SetPosition(position);
            base->transform().SetForward(position - p);
        }
        // Inactive bases have already been skipped, so this is the last one in play; a level with
        // a single sub-level gets just a chest.
        const bool chest = index == count - 1;
        GameObject* from = chest ? chestTemplate.Get() : gemTemplate.Get();
        if (!from) continue;
        GameObject* reward = engine::Instantiate(*from, &transform());
        reward->SetActive(true);
        reward->transform().SetPosition(base->StackPos->position());
        // Replaces the template's own count, so RewardHitValuesArray needs an entry for each
        // sub-level in play.
        if (auto* gem = reward->GetComponent<Gem>()) gem->hitCount = levels->RewardHitValuesArray[i];
        // AssignParent finds a reward by sub-level number, so the list relies on one entry per
        // sub-level, in order.
        GemList.emplace_back(reward);
    }
}

void BaseManager::SetStaticCollider() {
    // With no current base this is null and matches none of the bases tested below, so the static
    // colliders all end up off.
    Base* current = CurrentBase();
    for (auto& base : BaseArray)
        if (base && base->StaticCollider) base->StaticCollider->SetActive(base.Get() == current);
}

void BaseManager::AssignParent(engine::Transform& _parent) {
    const int c = LevelManager::instance ? LevelManager::instance->currentPatternNo : 0;
    if (c < 0 || c >= static_cast<int>(GemList.size()) || !GemList[static_cast<size_t>(c)]) return;
    engine::Transform& reward = GemList[static_cast<size_t>(c)]->transform();
    reward.SetParent(&_parent, true);
    // The drop is applied after the reward has joined its new parent, so the 0.55 is measured in
    // the parent's space.
    reward.SetLocalPosition(reward.localPosition() - Vector3(0.0f, kRewardDrop, 0.0f));
}

void Gem::Start() {
    // Only a chest needs the palette, since a gem bursts in a fixed colour. While the array is
    // empty, Hit falls back to white.
    if (isGem || !ColorManager::instance) return;
    particleColorArray.clear();
    // Each colour is taken by value, so changing its alpha leaves ColorManager's own palette
    // untouched.
    for (engine::Color32 color : ColorManager::instance->CurrentColorObj.StackArray) {
        color.a = kParticleAlpha;
        particleColorArray.push_back(color);
    }
}

void Gem::AssignMat(const std::vector<std::shared_ptr<engine::Material>>& _matArray) {
    if (isGem || _matArray.empty()) return;
    // Entry 0 dresses the skeleton parts and entry 1 the panels; a single material serves for
    // both.
    const auto& frame = _matArray[0];
    const auto& panel = _matArray.size() > 1 ? _matArray[1] : _matArray[0];
    SetMaterial(DoorSkeleton.Get(), frame);
    SetMaterial(BodySkeleton.Get(), frame);
    SetMaterial(DoorMiddle.Get(), panel);
    SetMaterial(DoorInside.Get(), panel);
    SetMaterial(BodyMiddle.Get(), panel);
}

void Gem::Hit() {
    // The count drops before the burst but is tested after it, so the final hit still shows its
    // particles. With a count of 20, hits 1 to 19 return at the test and the 20th opens the chest.
    --hitCount;
    Particles_Manager* particles = Particles_Manager::instance.Get();
    if (particles) {
        if (isGem) {
            auto* filter = GetComponentInChildren<engine::MeshFilter>();
            particles->Play_RightHit_Particle(filter ? filter->sharedMesh() : nullptr, engine::Color32(0, 255, 255, 255),
                                              transform().eulerAngles().y, transform().position(),
                                              transform().lossyScale());
        } else {
            const Vector3 at = transform().position();
            const engine::Color32 color = particleColorArray.empty()
                                              ? engine::Color32(255, 255, 255, kParticleAlpha)
                                              : particleColorArray[static_cast<size_t>(colorCounter)];
            particles->Play_RightHit_Particle(particles->CubeMesh(), color, transform().eulerAngles().y,
                                              {at.x, kChestBurstHeight, at.z}, Vector3::one() * kChestBurstScale);
            // Steps through the palette and wraps: with 3 colours the counter runs 0, 1, 2, 0. An
            // empty palette is skipped, as the modulo would divide by zero.
            if (!particleColorArray.empty())
                colorCounter = (colorCounter + 1) % static_cast<int>(particleColorArray.size());
        }
    }
    if (hitCount > 0) return;
    if (StackManager::instance) StackManager::instance->StopRotation();
    FireBallGameManager* gm = FireBallGameManager::instance.Get();
    // A gem settles everything within this call. A chest only blocks input here and leaves the
    // payout and SubLevelClear to the end of OpenChest's sequence.
    if (isGem) {
        engine::PlayerPrefs::SetInt(keys::Gem, keys::Gems() + 1);
        if (HUD_Manager::instance) HUD_Manager::instance->UpdateGemText();
        engine::Object::Destroy(&gameObject());
        if (gm) gm->SubLevelClear();
        if (gm && gm->FeverRules() && BallsManager::instance) BallsManager::instance->ActivateFireBtn(false, true);
        return;
    }
    OpenChest();
    if (BallsManager* balls = BallsManager::instance.Get()) {
        balls->StopInput();
        balls->ActivateFireBtn(false, true);
    }
}

void Gem::OpenChest() {
    // Ends a spin still running under this id and zeroes the rotation, so the new spin starts from
    // a known angle. The 1695 degrees are four full turns plus 255, and FastBeyond360 lets the
    // tween go through all of them.
    engine::Tweens::Kill(kChestSpinTweenId);
    transform().SetLocalRotation(engine::Quaternion::identity());
    engine::LocalRotateTween(transform(), {0.0f, kSpinAngle, 0.0f}, kSpinTime, engine::RotateMode::FastBeyond360)
        .SetEase(Ease::InSine)
        .SetId(kChestSpinTweenId);
    engine::Ref<Gem> self = this;
    // Read before the lift begins, so the drop brings the chest back to exactly this height
    // whatever kLift is.
    const float startY = transform().localPosition().y;
    engine::LocalMoveYTween(transform(), startY + kLift, kLiftTime).SetEase(Ease::InSine).OnComplete([self, startY] {
        // The chest may be destroyed while a tween or delay is pending, for instance by
        // SetAllBase, so the steps that use it test self first.
        if (!self) return;
        engine::LocalMoveYTween(self->transform(), startY, kDropTime).SetEase(Ease::InSine).OnComplete([self] {
            if (!self) return;
            CustomHaptic::instance().Trigger_Heavy();
            if (CameraManager::instance)
                if (auto* shake = CameraManager::instance->GetComponent<ShakeEffect>()) shake->EnableLiteShake();
            if (self->DoorSkeleton)
                engine::LocalRotateTween(self->DoorSkeleton->transform(), {0.0f, 0.0f, kLidAngle}, kLidTime)
                    .SetEase(Ease::OutSine);
            // Payout comes 0.3 s after landing, just before the 0.335 s lid turn ends. Counted
            // from the last hit, that is about 1.32 s, and SubLevelClear follows at about 2.32 s.
            self->Invoke("ChestReward", [self] {
                if (!self) return;
                // Entry 0 serves only to reach its parent, which is hidden as a whole along with
                // the gems beneath it.
                if (!self->GemsForAnimArray.empty() && self->GemsForAnimArray[0])
                    if (engine::Transform* inside = self->GemsForAnimArray[0]->transform().parent())
                        inside->gameObject().SetActive(false);
                const int gems = engine::Random::Range(kChestGemsLow, kChestGemsHigh);
                engine::PlayerPrefs::SetInt(keys::Gem, keys::Gems() + gems);
                if (HUD_Manager::instance) HUD_Manager::instance->UpdateGemText();
                if (auto* box = self->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
                for (auto* box : self->GetComponentsInChildren<engine::BoxCollider>()) box->SetEnabled(false);
                if (Particles_Manager* particles = Particles_Manager::instance.Get()) {
                    particles->Play_DiamondCollect(self->transform().position() + Vector3(0.0f, 1.0f, 0.0f));
                    if (BaseManager::instance)
                        if (Base* base = BaseManager::instance->CurrentBase())
                            particles->Play_ConfettiParticles(base->ConfettiParticlePos);
                }
                if (AudioManager::instance) AudioManager::instance->PlayLevelClearSound();
                self->Invoke("ChestLevelEnd", [] {
                    if (FireBallGameManager::instance) FireBallGameManager::instance->SubLevelClear();
                }, kLevelEndDelay);
            }, kRewardDelay);
        });
    });
}

// Shrinks from 0.64 to 0.1 in 0.5 s, springs back in 0.07 s and only then clears the rings, about
// 0.57 s after the call. Setting the scale first makes a repeated call start from full size.
void BaseCircleAnimation::ScaleAnimation() {
    engine::Ref<BaseCircleAnimation> self = this;
    transform().SetLocalScale({0.64f, 0.64f, 1.0f});
    engine::ScaleTween(transform(), {0.1f, 0.1f, 1.0f}, 0.5f).SetEase(Ease::OutSine).OnComplete([self] {
        if (!self) return;
        engine::ScaleTween(self->transform(), {0.64f, 0.64f, 1.0f}, 0.07f).SetEase(Ease::InOutSine).OnComplete([] {
            if (RingsManager::instance) RingsManager::instance->ClearParts();
        });
    });
}

}  // namespace skorvel::fireball
