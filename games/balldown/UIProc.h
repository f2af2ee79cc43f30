#pragma once
// BallDown's screen hub; the ad layer's BallDown reward (a continue) lands here.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace skorvel::balldown {

class BallDownGame : public engine::Behaviour {
public:
    int continues = 0;
    // Revives the ball for another try at the level.
    void Continue() { ++continues; }
};

class UIProc : public engine::Behaviour {
public:
    static UIProc* Instance() { return _instance.Get(); }

    engine::Ref<BallDownGame> m_game;               // scene data
    engine::Ref<engine::GameObject> m_wndGameOver;  // scene data

    void Awake() override;

    // Rewarded-video target: the game goes on, the game-over window goes, house-ad position 0 shows.
    void Reward();

private:
    static engine::Ref<UIProc> _instance;
};

}  // namespace skorvel::balldown
