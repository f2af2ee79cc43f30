#pragma once
// The level controller of scene "gameBallDown": builds the tower of the stored level, scores
// every broken ring, switches fire mode with the meter, ends the attempt on a crash (with one
// continue by rewarded video) or at the finish, and keeps the camera on the ball.
#include "games/balldown/Ball.h"
#include "games/balldown/FireBallProc.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

namespace skorvel::balldown {

class UIProc;
class BallMover;
class RoadBuilder;
class BGColor;

class BallDownGame : public engine::Behaviour {
public:
    static constexpr int kTargetFrameRate = 60;
    static constexpr float kCameraFollow = 0.1f;
    // With fewer rings than this left the camera stays where it is.
    static constexpr int kCameraStopsAt = 3;
    static constexpr float kPitchStep = 0.06f;
    static constexpr float kPitchFall = 0.011f;
    static constexpr float kMinPitch = 1.0f;
    // A continue is offered only after more rings than this.
    static constexpr int kContinueAfter = 10;
    static constexpr float kWarningFill = 0.2f;

    BallDownGame();
    BallDownGame(const BallDownGame& other);
    static BallDownGame* Instance() { return _instance.Get(); }

    // Scene data.
    engine::Ref<UIProc> m_ui;
    engine::Ref<engine::GameObject> m_camera;
    engine::Ref<BallMover> m_ballMover;
    engine::Ref<RoadBuilder> m_roadBuilder;
    engine::Ref<BGColor> m_bg;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void Restart();
    void Continue();
    void onClick(bool pressed);
    void onBrickCrash();
    void onCrash();
    void onFinish();

    int numBricks() const { return m_numBricks; }
    int numKilled() const { return m_numKilled; }
    bool continueUsed() const { return m_bContinue; }
    bool finished() const { return m_finished; }
    float pitch() const { return m_pitch; }
    Ball* ball() const { return m_ball.Get(); }
    FireBallProc* fire() const { return m_fire.Get(); }

    static engine::Ref<BallDownGame> _instance;

private:
    engine::Ref<Ball> m_ball;
    engine::Ref<FireBallProc> m_fire;
    int m_numBricks = 0;
    int m_numKilled = 0;
    bool m_bContinue = false;
    float m_pitch = 1.0f;
    engine::Vector3 m_startPos;
    bool m_finished = false;
};

}  // namespace skorvel::balldown
