#pragma once
// The screen hub of scene "gameBallDown": opens the HUD's windows for the controller, carries the
// buttons' handlers, moves the hub's house-ad widget as windows open and close, and is the game's
// rewarded-video target: a reward continues the run.
#include <string>

#include "games/balldown/ADs.h"
#include "games/balldown/GameUI.h"
#include "games/balldown/Windows.h"
#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/Object.h"

namespace engine {
class Text;
}

namespace skorvel::balldown {

class BallDownGame;

class UIProc : public engine::Behaviour {
public:
    static constexpr float kInitAdsDelay = 2.0f;
    static constexpr float kLaterInitAdsDelay = 0.1f;
    static constexpr float kFpsFirst = 1.0f;
    static constexpr float kFpsEvery = 0.5f;

    UIProc();
    UIProc(const UIProc& other);
    static UIProc* Instance() { return _instance.Get(); }
    static engine::Ref<UIProc> _instance;

    // Scene data.
    engine::Ref<engine::Text> m_txtDebug;
    engine::Ref<GameUI> m_gameUI;
    engine::Ref<BallDownGame> m_game;
    engine::Ref<WndMainMenu> m_mainMenu;
    engine::Ref<WndGameOver> m_wndGameOver;
    engine::Ref<wndGameWin> m_wndGameWin;
    engine::Ref<WndRateUS> m_wndRateUS;
    engine::Ref<wndMessage> m_msg;
    engine::Ref<BannerCover> m_bannerCover;
    int m_txtDebugLines = 0;

    void Start() override;

    void ShowMainMenu(bool show);
    void ShowGameOver(bool canContinue, int scores);
    void ShowWin(int level);
    bool ShowRateUS();
    void ShowMessage(const std::string& text);
    void Reward();

    void onClickContinue();
    void onClickPlayMain() { ShowMainMenu(false); }
    void onClickNext();
    void onClickRestart();

    void InitADS();
    void DebugOut(const std::string&) {}
    void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogLevel type);
    void WriteFPS();
};

}  // namespace skorvel::balldown
