/*
 * Runs one attempt at a level from building the tower to a crash or the finish. Input goes to the
 * ball mover, which reports a crash back through the static instance. Each broken ring updates
 * score, progress and meter together. Restart begins everything afresh, while Continue keeps the
 * tower and the ring count. Most collaborators are optional references, tested before use.
 */
#include "games/balldown/BallDownGame.h"

#include <algorithm>

#include "games/balldown/BGColor.h"
#include "games/balldown/Ball.h"
#include "games/balldown/BallMover.h"
#include "games/balldown/FireBallProc.h"
#include "games/balldown/GameUI.h"
#include "games/balldown/RoadBuilder.h"
#include "games/balldown/SkinMan.h"
#include "games/balldown/SoundsMan.h"
#include "games/balldown/Stats.h"
#include "games/balldown/UIProc.h"
#include "platform/core/Application.h"
#include "platform/core/StaticState.h"
#include "platform/math/Mathf.h"

namespace skorvel::balldown {

using engine::Vector3;

engine::Ref<BallDownGame> BallDownGame::_instance;

namespace {

[[maybe_unused]] const bool kStaticsRegistered = engine::StaticState::Register([] { BallDownGame::_instance = nullptr; });

GameUI* Hud(const engine::Ref<UIProc>& ui) { return ui ? ui->m_gameUI.Get() : nullptr; }

}  // namespace

// The instance is the component last constructed, not the one last awake.
BallDownGame::BallDownGame() { _instance = this; }
// Written out by hand because a copy must also take over _instance. A new member has to be added
// to this list, or a copied controller silently starts with its default.
BallDownGame::BallDownGame(const BallDownGame& other) : engine::Behaviour(other) {
    m_ui = other.m_ui;
    m_camera = other.m_camera;
    m_ballMover = other.m_ballMover;
    m_roadBuilder = other.m_roadBuilder;
    m_bg = other.m_bg;
    m_ball = other.m_ball;
    m_fire = other.m_fire;
    m_numBricks = other.m_numBricks;
    m_numKilled = other.m_numKilled;
    m_bContinue = other.m_bContinue;
    m_pitch = other.m_pitch;
    m_startPos = other.m_startPos;
    m_finished = other.m_finished;
    _instance = this;
}

// Restart relies on what is fetched here: m_startPos must be read before the ball first moves, and
// without m_fire both Update and the meter part of onBrickCrash do nothing.
void BallDownGame::Awake() {
    if (m_ballMover) {
        m_startPos = m_ballMover->transform().position();
        m_ball = m_ballMover->GetComponent<Ball>();
    }
    m_fire = GetComponent<FireBallProc>();
}

void BallDownGame::Start() {
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    Restart();
}

void BallDownGame::Restart() {
    // The first FixedUpdate lifts this to kMinPitch, so the first ring normally sounds at 1.0.
    m_pitch = 0.0f;
    m_numKilled = 0;
    m_bContinue = false;
    m_finished = false;
    if (m_ballMover) {
        m_ballMover->transform().SetPosition(m_startPos);
        m_ballMover->Reset();
    }
    if (m_ball) {
        m_ball->Reset();
        m_ball->SetFireMode(false);
    }
    Stats& stats = Stats::Instance();
    const int level = stats.level();
    // Without a SkinMan the level gets a default Skin, and without a ShapeMan a null shape is
    // passed on.
    const Skin skin = SkinMan::Instance() ? SkinMan::Instance()->GetSkin(level) : Skin{};
    engine::GameObject* shape = ShapeMan::Instance() ? ShapeMan::Instance()->GetShape(level) : nullptr;
    // With no builder the count is 0, which keeps the camera still and the progress at 0.
    m_numBricks = m_roadBuilder ? m_roadBuilder->Build(level, skin, shape) : 0;
    if (GameUI* hud = Hud(m_ui)) hud->ShowFireBar(false, engine::Color::white());
    if (m_bg) m_bg->SetColor(skin.colBG1, skin.colBG2);
    if (m_ball) m_ball->SetColor(skin.colBall);
    if (m_camera) m_camera->transform().SetPosition(Vector3::zero());
}

void BallDownGame::Update() {
    FireBallProc* fire = m_fire.Get();
    if (!fire) return;
    if (GameUI* hud = Hud(m_ui)) {
        hud->UpdateFireBar(fire->GetFill());
        hud->ShowFireBar(fire->IsFire() || fire->IsAccFire(), fire->IsFire() ? engine::Color::red() : engine::Color::white());
        hud->ShowWarningFire(fire->IsFire() && fire->GetFill() < kWarningFill);
    }
    // onBrickCrash switches the mode only when a ring breaks, so a meter that runs out between
    // rings is caught here.
    if (!fire->IsFire() && m_ball && m_ball->IsFireMode()) m_ball->SetFireMode(false);
}

void BallDownGame::FixedUpdate() {
    // The remaining rings decide: with 50 rings the camera follows until 47 are broken and stops
    // at the 48th.
    if (m_numKilled >= 0 && m_numBricks - m_numKilled >= kCameraStopsAt && m_camera && m_ballMover) {
        engine::Transform& rig = m_camera->transform();
        const Vector3 p = rig.position();
        // Each physics step closes a tenth of the height gap, so a gap of 10 becomes 9, then 8.1.
        // Pos takes the lowest of its candidates, so the bounce does not shake the camera.
        rig.SetPosition({0.0f, engine::Mathf::Lerp(p.y, m_ballMover->Pos().y, kCameraFollow), p.z});
    }
    // A ring adds 0.06 and each step takes 0.011 away, so one ring's rise is gone after six steps.
    // Only rings broken in quick succession climb in pitch.
    m_pitch = std::max(m_pitch - kPitchFall, kMinPitch);
}

void BallDownGame::onClick(bool pressed) {
    if (pressed && m_ui) m_ui->ShowMainMenu(false);
    if (m_ballMover) m_ballMover->MoveUp(pressed);
}

void BallDownGame::onBrickCrash() {
    SoundsMan::PlayPitch("brick", m_pitch, 0.0f);
    m_pitch += kPitchStep;
    ++m_numKilled;
    FireBallProc* fire = m_fire.Get();
    // Read before onKillBrick can change the meter: the ring that starts the fire still scores 1,
    // and the following ones score 2 while it lasts.
    const bool wasFiring = fire && fire->IsFire();
    Stats& stats = Stats::Instance();
    stats.SetScores(stats.scores() + (wasFiring ? 2 : 1));
    if (GameUI* hud = Hud(m_ui))
        hud->UpdateUI(m_numBricks > 0 ? static_cast<float>(m_numKilled) / static_cast<float>(m_numBricks) : 0.0f,
                      stats.scores());
    if (m_roadBuilder) m_roadBuilder->UpdateVisible();
    if (!fire) return;
    fire->onKillBrick();
    if (!m_ball) return;
    if (fire->IsFire() && !m_ball->IsFireMode()) {
        m_ball->SetFireMode(true);
    } else if (!fire->IsFire() && m_ball->IsFireMode()) {
        m_ball->SetFireMode(false);
    }
}

void BallDownGame::onCrash() {
    SoundsMan::Play("game_over", 0.0f);
    Stats& stats = Stats::Instance();
    // The first chance needs at least 11 broken rings. m_bContinue then refuses a second one until
    // Restart clears it.
    if (m_ui) m_ui->ShowGameOver(!m_bContinue && m_numKilled > kContinueAfter, stats.scores());
    if (m_fire) m_fire->Reset();
    // The window has read the previous run's score already.
    stats.SetBestScores(stats.scores());
    // Cleared last, since both the window and the best score read it. After a continue the score
    // therefore counts from 0, while m_numKilled goes on.
    stats.SetScores(0);
}

void BallDownGame::Continue() {
    m_bContinue = true;
    const Vector3 p = m_roadBuilder ? m_roadBuilder->TopFigurePos() : Vector3::zero();
    if (m_ballMover) m_ballMover->Reset(p);
    if (m_ball) m_ball->Reset();
}

void BallDownGame::onFinish() {
    // Further calls in the same attempt are ignored, so the win window and sound come once.
    // Restart reopens the latch.
    if (m_finished) return;
    m_finished = true;
    SoundsMan::Play("game_compl", 0.0f);
    if (m_ui) m_ui->ShowWin(Stats::Instance().level());
    if (m_fire) m_fire->Reset();
    if (m_ui) m_ui->ShowRateUS();
}

}  // namespace skorvel::balldown
