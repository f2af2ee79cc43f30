#pragma once
// One ball of the pool. Fired, it flies straight ahead of the cannon on a tween; the tag of whatever
// trigger it enters decides the hit: the tower ("Base"), a barrier ("Border"), a near miss, the gem or
// the chest, or a TNT marker.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Collider;
class SphereCollider;
class Transform;
}  // namespace engine

namespace skorvel::fireball {

class BallElement : public engine::Behaviour {
public:
    static constexpr float kSpeed = 30.0f;
    static constexpr float kRange = 11.0f;
    static constexpr float kFireBallRadius = 0.75f;
    static constexpr float kShotScale = 0.65f;
    static constexpr int kNearMissPoints = 10;
    static constexpr int kMaxFireBallPieces = 5;
    static constexpr float kTntReach = 1.0f;
    static constexpr float kReturnJumpHeight = 3.0f;
    static constexpr float kReturnTime = 0.7f;

    bool canAcceptCall = true;
    engine::Ref<engine::SphereCollider> circleCol;
    bool isFireBall = false;
    int perfectCounter = 0;
    bool isBallFired = false;

    void Start() override;
    void Fire(int _perfectCouner);
    void CollideAndBack();
    void StopBall();
    void OnTriggerEnter(engine::Collider& other) override;
    void CheckCollistion(engine::Collider& other);

    // Destroys the sector a collider belongs to, with its shatter burst.
    static void ShatterSector(engine::Transform& sector);

private:
    void FetchComponents();
    void Stop();
    void HitFeedback();
    void Splash();
    void Blast(engine::Transform& tntCollider);
};

}  // namespace skorvel::fireball
