/*
 * Carries a fired ball from the cannon to its hit and settles what that hit costs or earns.
 * BallsManager sets isFireBall and calls Fire, which poses the ball and starts a move tween;
 * triggers then reach CheckCollistion, which branches on the tag. canAcceptCall is the latch
 * between these steps: the tower, barrier and reward branches close it, so overlapping triggers
 * are not counted twice, and CollideAndBack reads it later to tell a ball that struck a barrier
 * from one still in flight.
 */
#include "games/fireball/BallElement.h"

#include <algorithm>
#include <vector>

#include "games/fireball/AudioManager.h"
#include "games/fireball/BallsManager.h"
#include "games/fireball/BaseManager.h"
#include "games/fireball/CameraManager.h"
#include "games/fireball/ColorManager.h"
#include "games/fireball/FireBallGameManager.h"
#include "games/fireball/HUD_Manager.h"
#include "games/fireball/Keys.h"
#include "games/fireball/Particles_Manager.h"
#include "games/fireball/RingsManager.h"
#include "games/fireball/ShakeEffect.h"
#include "games/fireball/StackManager.h"
#include "games/fireball/TankAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/physics3d/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace skorvel::fireball {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// Local rest position of a returned ball, the same spot as BallsManager::kRefillPos.
constexpr engine::Vector3 kParked{0.0f, 0.0f, -10.0f};

FireBallGameManager* Gm() { return FireBallGameManager::instance.Get(); }
CustomHaptic& Haptic() { return CustomHaptic::instance(); }

void AddScore(int64_t points) {
    if (FireBallGameManager* gm = Gm()) gm->score += points;
    if (HUD_Manager::instance) HUD_Manager::instance->UpdateScoreText();
}

void HudHit(int count) {
    if (HUD_Manager::instance) HUD_Manager::instance->BallHit(count);
}

void RemovePiece() {
    if (StackManager::instance) StackManager::instance->RemoveLast();
}

void FireSound(int shot) {
    if (AudioManager::instance) AudioManager::instance->PlayFireSound(shot);
}

void FireExplosion(Transform& ball) {
    if (Particles_Manager::instance) Particles_Manager::instance->PlayFireExplosionParticle(ball);
}

}  // namespace

void BallElement::Start() { FetchComponents(); }

// Looks the collider up once and keeps it, so Start and Fire can both call this; a ball fired
// before its Start has run still finds its collider.
void BallElement::FetchComponents() {
    if (!circleCol) circleCol = GetComponent<engine::SphereCollider>();
}

// isFireBall must be set before this call, because the radius and the visibility are chosen here:
// a fire ball gets the wider trigger and hides its own mesh.
void BallElement::Fire(int _perfectCouner) {
    FetchComponents();
    perfectCounter = _perfectCouner;
    if (isFireBall) {
        if (circleCol) circleCol->SetRadius(kFireBallRadius);
        if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
    }
    if (circleCol) circleCol->SetEnabled(true);
    // The pose is taken from the cannon before the tween is created, so the flight starts at the
    // muzzle. Without a current tank the ball leaves from where it was parked.
    if (TankAnimation* tank = TankAnimation::instance.Get(); tank && tank->CurrentTank) {
        transform().SetForward(tank->CurrentTank->transform().forward());
        if (tank->CurrentTank->FirePos) transform().SetPosition(tank->CurrentTank->FirePos->position());
    }
    // Speed based, so kSpeed is units per second and not a duration: a full 11 units would take
    // about 0.37 seconds.
    engine::LocalMoveTween(transform(), {0.0f, 0.0f, kRange}, kSpeed).SetSpeedBased().SetEase(engine::Ease::Linear);
    isBallFired = true;
    if (!(ThemeManager::instance && ThemeManager::instance->isSuperBowl))
        transform().SetLocalScale(Vector3::one() * kShotScale);
}

void BallElement::OnTriggerEnter(engine::Collider& other) { CheckCollistion(other); }

// The tween is killed first so that it no longer drives a transform that is going away.
// CheckCollistion still reads transform() and perfectCounter after this call, so it relies on
// Destroy leaving the object usable until the callback ends.
void BallElement::Stop() {
    canAcceptCall = false;
    engine::Tweens::Kill(&transform());
    engine::Object::Destroy(&gameObject());
}

void BallElement::HitFeedback() {
    Haptic().Trigger_Light();
    FireSound(perfectCounter);
    HudHit(1);
}

void BallElement::Splash() {
    FireBallGameManager* gm = Gm();
    if (!gm || !gm->isV17_Splash_StayLonger || !Particles_Manager::instance) return;
    Base* base = BaseManager::instance ? BaseManager::instance->CurrentBase() : nullptr;
    const Vector3 forward = base ? base->transform().forward() : Vector3::forward();
    Particles_Manager::instance->PlaySplashParticle(transform().position(), forward);
}

// The burst is started before the Destroy because its mesh, colour and pose are read from the
// sector. Without a material the burst is red; without a MeshFilter it is given a null mesh.
void BallElement::ShatterSector(Transform& sector) {
    if (Particles_Manager* particles = Particles_Manager::instance.Get()) {
        auto* filter = sector.gameObject().GetComponent<engine::MeshFilter>();
        auto* renderer = sector.gameObject().GetComponent<engine::MeshRenderer>();
        const engine::Color color =
            renderer && renderer->sharedMaterial() ? renderer->sharedMaterial()->color() : engine::Color::red();
        particles->Play_RightHit_Particle(filter ? filter->sharedMesh() : nullptr, engine::Color32(color),
                                          sector.eulerAngles().y, sector.position(), sector.localScale());
    }
    engine::Object::Destroy(&sector.gameObject());
}

void BallElement::CheckCollistion(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    FireBallGameManager* gm = Gm();
    const int64_t L = keys::StoredLevel();
    const bool feverRules = gm && gm->FeverRules();
    BallsManager* balls = BallsManager::instance.Get();

    if (tag == "Base") {
        if (circleCol) circleCol->SetEnabled(false);
        // A second trigger that was already due when the collider went off ends here, so one ball
        // cannot take two pieces.
        if (!canAcceptCall) return;
        Stop();
        // An ordinary ball and a fever ball both cost the tower one piece; at level 4 the first
        // earns 4 points and the second 8.
        if (!isFireBall) {
            HitFeedback();
            RemovePiece();
            AddScore(L);
        } else if (feverRules) {
            Haptic().Trigger_Light();
            FireSound(perfectCounter);
            HudHit(1);
            RemovePiece();
            AddScore(2 * L);
            FireExplosion(transform());
        } else {
            // One fire ball takes d pieces, so d - 1 unfired balls go as well to keep the pool
            // level with the tower. With three pieces left at level 4, d is 3, two balls are
            // dropped and 12 points are added. On an empty stack d is 0 and RemoveBalls(-1) does
            // nothing.
            StackManager* stack = StackManager::instance.Get();
            const int d = std::min(kMaxFireBallPieces, stack ? static_cast<int>(stack->stackList.size()) : 0);
            HudHit(d);
            if (balls) balls->RemoveBalls(d - 1);
            if (stack) stack->Remove_FireBallEffect(d);
            AddScore(d * L);
            // TriggerFireBall stopped the input when this ball left, so the hit has to start it
            // again.
            if (balls) balls->StartInput();
        }
        Splash();
    } else if (tag == "Border") {
        if (circleCol) circleCol->SetEnabled(false);
        if (!canAcceptCall) return;
        canAcceptCall = false;
        if (isFireBall) {
            if (balls) balls->ActivateFireBtn(false, false);
            Haptic().Trigger_Medium();
            if (Transform* holder = other.transform().parent())
                if (Transform* sector = holder->parent()) ShatterSector(*sector);
            // The tween was not killed, so the ball flies on; reopening the latch and the collider
            // lets it hit what lies behind the barrier.
            canAcceptCall = true;
            if (circleCol) circleCol->SetEnabled(true);
        } else {
            // The latch stays closed on this path, which later makes CollideAndBack send the ball
            // back in a jump instead of parking it at once.
            if (balls) balls->ActivateFireBtn(false, true);
            Haptic().Trigger_Heavy();
            if (CameraManager::instance)
                if (auto* shake = CameraManager::instance->GetComponent<ShakeEffect>()) shake->EnableLiteShake();
            if (gm) gm->LevelFail();
            if (AudioManager::instance) AudioManager::instance->PlayLevelFailSound();
        }
    } else if (tag == "NearMissPart") {
        // A near miss touches neither the latch nor the collider, so the ball can still make its
        // real hit. At level 7 it is worth 70 points.
        if (isFireBall) return;
        const int points = kNearMissPoints * static_cast<int>(L);
        AddScore(points);
        if (HUD_Manager::instance) HUD_Manager::instance->GenerateNearMissObj(transform().position(), points);
        engine::PlayerPrefs::SetInt(keys::NearMissCounter, engine::PlayerPrefs::GetInt(keys::NearMissCounter, 0) + 1);
    } else if (tag == "Gem" || tag == "TreasureBox") {
        if (circleCol) circleCol->SetEnabled(false);
        if (!canAcceptCall) return;
        Stop();
        HitFeedback();
        if (Gem* reward = other.gameObject().GetComponentInParent<Gem>(true)) reward->Hit();
        if (tag == "TreasureBox") {
            if (feverRules) {
                FireExplosion(transform());
            } else if (isFireBall && balls) {
                // A lone fire ball left the input stopped, as at the tower.
                balls->StartInput();
            }
        }
        Splash();
    } else if (tag == "TNT") {
        // The latch is read but left open and the tween keeps running, so after the blast the ball
        // can still hit something else.
        if (!canAcceptCall) return;
        Haptic().Trigger_Medium();
        if (Particles_Manager::instance) Particles_Manager::instance->Play_TNTParticle(transform().position());
        Blast(other.transform());
        Splash();
    }
}

// The marker's sector is three parents above its collider; a shallower hierarchy ends the blast
// with no effect. Besides that sector, a ring loses at most one more: the first found with a
// collider within kTntReach of the marker. The marker's own ring can lose a neighbour this way
// too.
void BallElement::Blast(Transform& tntCollider) {
    Transform* marker = tntCollider.parent();
    Transform* holder = marker ? marker->parent() : nullptr;
    Transform* own = holder ? holder->parent() : nullptr;
    RingsManager* rings = RingsManager::instance.Get();
    if (!own || !rings) return;
    const Vector3 centre = tntCollider.position();
    // Sectors are collected first and shattered after the walk, so the child lists are not changed
    // while they are being read.
    std::vector<Transform*> taken;
    for (Transform* ring : rings->transform().children()) {
        for (Transform* sector : ring->children()) {
            // A sector that was shattered earlier can still be listed as a child until its
            // destruction takes effect; taking it again would play a second burst.
            if (sector == own || sector->gameObject().IsMarkedForDestroy()) continue;
            bool near = false;
            for (Transform* colliderHolder : sector->children()) {
                if (colliderHolder->childCount() == 0) continue;
                if (Vector3::Distance(colliderHolder->GetChild(0)->position(), centre) <= kTntReach) {
                    near = true;
                    break;
                }
            }
            if (near) {
                taken.push_back(sector);
                break;
            }
        }
    }
    taken.push_back(own);
    for (Transform* sector : taken) ShatterSector(*sector);
}

// Leaves unfired balls and those on the kept layer alone. A ball still in flight is parked at
// once, while one whose latch is closed jumps back to the cannon and is parked on landing.
void BallElement::CollideAndBack() {
    if (gameObject().layer() == BallsManager::kKeptLayer || !isBallFired) return;
    engine::Tweens::Kill(&transform());
    if (canAcceptCall) {
        transform().SetLocalPosition(kParked);
        return;
    }
    TankAnimation* tank = TankAnimation::instance.Get();
    if (!tank || !tank->CurrentTank) {
        transform().SetLocalPosition(kParked);
        return;
    }
    // The callback holds a Ref and tests it, because the ball may be destroyed during the 0.7
    // seconds of the jump.
    engine::Ref<BallElement> self = this;
    engine::JumpTween(transform(), tank->CurrentTank->transform().position(), kReturnJumpHeight, 1, kReturnTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (TankAnimation::instance) TankAnimation::instance->DestroyTankParticle();
            if (self) self->transform().SetLocalPosition(kParked);
        });
}

void BallElement::StopBall() { CollideAndBack(); }

}  // namespace skorvel::fireball
