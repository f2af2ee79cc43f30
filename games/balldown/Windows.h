#pragma once
// The windows of the screen hub: start menu, game over with its continue offer, level complete,
// rate and message box. Each is an object shown and hidden whole.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

namespace skorvel::balldown {

class Window : public engine::Behaviour {
public:
    void Show(bool visible);
    void Hide() { Show(false); }
    bool IsVisible() const { return gameObject().activeSelf(); }
    virtual void onShowWnd() {}
};

class WndMainMenu : public Window {
public:
    static constexpr const char* kRemoveAdsProduct = "removead";
    // The other app the menu once linked to.
    static constexpr const char* kOtherAppId = "com.marvok.skorvelrise.balldown";

    // Scene data.
    engine::Ref<engine::GameObject> m_settings;
    engine::Ref<engine::GameObject> m_btnNoAds;
    engine::Ref<engine::GameObject> m_btnDubl;
    engine::Ref<engine::Toggle> m_sfxMute;

    void Awake() override;
    void onShowWnd() override;

    void onClickMute();
    void onClickSettings();
    void onClickNoAds() {}
    void onClickRestore() {}
    void onClickRateUS();
    std::string GetMyURL() const;
    void onPurchaseSuccess(const std::string& product);
    void onPurchaseSuccessDetailed(const std::string&, const std::string&, float, const std::string&,
                                   const std::string&) {}
    void onPurchaseFailed();
    void onPurchaseRestoreFailed();
};

class WndGameOver : public Window {
public:
    static constexpr float kNoThanksDelay = 1.4f;
    static constexpr float kCountdown = 6.5f;
    static constexpr float kScoreCountTime = 0.4f;

    // Scene data.
    engine::Ref<engine::GameObject> m_restart;
    engine::Ref<engine::GameObject> m_continue;
    engine::Ref<engine::GameObject> m_noThanks;
    engine::Ref<engine::Text> m_txtTimer;
    engine::Ref<engine::Text> m_txtScores;
    engine::Ref<engine::Text> m_txtBest;

    using Window::Show;
    void Show(bool canContinue, int scores, float percentComplete);
    void Update() override;
    void onClickContinueCancel() { CancelContinueInt(); }
    void CancelContinueInt();
    void ShowNoThanks();
    float timeShow() const { return m_timeShow; }

private:
    float m_timeShow = 0.0f;
};

class WndRateUS : public Window {
public:
    static constexpr int kStars = 5;
    // Wins from this level on may ask for a rating, once per installation.
    static constexpr int kFromLevel = 10;
    static constexpr float kDimStarAlpha = 0.36f;

    // Scene data.
    engine::Ref<engine::GameObject> m_stars;
    engine::Ref<engine::GameObject> m_core;
    engine::Ref<engine::Button> m_btnRateUs;

    void onShowWnd() override;
    bool CanShow() const;
    void EnableStars(int num);
    void onClickRate(int num);
    void onClickRateUS();
    void onClickClose() { Hide(); }
    void CloseMe() { Hide(); }
    int starsRate() const { return m_starsRate; }

private:
    int m_starsRate = 0;
};

class wndGameWin : public Window {
public:
    // The share button shows from this level on until it has been pressed.
    static constexpr int kShareFromLevel = 5;

    // Scene data.
    engine::Ref<engine::Text> m_txtComplete;
    engine::Ref<engine::GameObject> m_instagram;

    using Window::Show;
    void Show(int level);
    void onClickInstagram();
};

class wndMessage : public Window {
public:
    engine::Ref<engine::Text> m_text;  // scene data

    using Window::Show;
    void Show(const std::string& message);
    void onClickOK() { Hide(); }
};

}  // namespace skorvel::balldown
