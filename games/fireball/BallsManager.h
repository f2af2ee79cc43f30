#pragma once
// The ball pool of a sub-level and the touch that fires it: while the finger is down a ball leaves
// every few frames, faster the longer it stays down, and the energy bar fills; a full bar leads to
// the fever (the fire-ball button, a second of gathering, then fire balls that smash barriers) or,
// in the swallow variant, to the tower losing up to eight pieces at once. The per-frame step is a
// swappable routine.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace skorvel::fireball {

class BallsManager : public engine::Behaviour {
public:
    static engine::Ref<BallsManager> instance;

    static constexpr float kStartInterval = 5.0f;
    static constexpr float kIntervalStep = 0.1f;
    static constexpr float kShortestInterval = 3.0f;
    static constexpr float kFeverInterval = 4.0f;
    static constexpr float kFill = 0.01f;
    static constexpr float kDrain = 0.0033f;
    static constexpr float kGatherTime = 1.0f;
    static constexpr int kSwallowPieces = 8;
    static constexpr float kSwallowTime = 1.0f;
    // Pool balls below this layer return on a fail; balls on it stay where they are.
    static constexpr int kKeptLayer = 8;
    static constexpr float kAimRadius = 0.1f;
    static constexpr float kAimHeight = -1.8f;
    static constexpr float kAimDistance = 10.0f;
    static constexpr float kSteerDepth = 10.0f;
    static constexpr engine::Vector3 kParkedPos{0.0f, -50.0f, -10.0f};
    static constexpr engine::Vector3 kRefillPos{0.0f, 0.0f, -10.0f};

    engine::Ref<engine::GameObject> ballTemplate;
    engine::Ref<engine::GameObject> rugbyBallTemplate;
    std::vector<engine::Ref<engine::GameObject>> BallsList;
    int counter = 0;
    void (BallsManager::*thisUpdate)() = nullptr;
    float timer = 0.0f;
    float fireRateDecrease = kStartInterval;
    float barCounter = 0.0f;
    engine::Ref<engine::Image> BarImage;
    engine::Ref<engine::Text> PercentageText;
    engine::Ref<engine::GameObject> V15Canvas, V16Canvas;
    engine::Ref<engine::Image> FireBallBtnImage;
    int perfectCount = 0;
    bool isPrevEnable = false;
    float powerGatherTimer = 0.0f;
    int frameCount = 0;
    int layerMask = 0;
    engine::Vector3 prevMousePosition, currentWorldPos, prevWorldPos;

    void Awake() override;
    void Start() override;
    void Update() override;

    void GenerateBalls();
    void GenerateBalls_Continue();
    void StartInput();
    void StopInput();
    void StopAllBalls();
    void RemoveBalls(int n);
    void ResetBar();
    void ActivateFireBtn(bool isEnable, bool isGameOver);
    void FireBtnClick();
    void GatherEnergyFinish();
    void DeactivateFireBtn();
    void ActivateBarImage(bool isEnable);

    // The per-frame routines.
    void GetInput();
    void StartFiring_Fever();
    void PowerBallsFire_Auto();

    void SwallowFire();
    void SwallowOver();

    int poolSize() const { return static_cast<int>(BallsList.size()); }

private:
    void RefreshBar();
    void StartGatherEnergy();
    void TriggerFireBall();
    void FireNext(bool fireBall);
    void AimTest();
    void Steer();
    engine::GameObject* NewBall(engine::GameObject& from, engine::Vector3 localPosition);
    void ScaleButton(bool pulse);
};

}  // namespace skorvel::fireball
