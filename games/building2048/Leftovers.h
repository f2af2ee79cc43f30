#pragma once
// Screens and helpers that no path of the game opens or calls: a pause screen, an update prompt,
// a logo-scene loader, a countdown reward button, a cookie holder, a server-address holder with a
// connectivity probe, an analytics request record and an on-screen debug button grid. They are
// built as they were and stay idle.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace skorvel::building2048 {

void BuildLeftovers(engine::GameObject& canvas);

class PauseUIController : public engine::Behaviour {
public:
    static inline const engine::Vector3 kHidden{-3500.0f, 0.0f, 0.0f};
    static engine::Ref<PauseUIController> _sharedInstance;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetOnSettingUI();
    void CloseUI();
    void BackButtonEvent() { CloseUI(); }
};

class NewUpdatePopupUIController : public engine::Behaviour {
public:
    static engine::Ref<NewUpdatePopupUIController> _sharedInstance;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetOnPopupUI();
    void SetOffPopupUI();
    // The back key leaves the prompt up.
    void BackButtonEvent();
};

class LogoSceneManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _ci;
    engine::Ref<engine::Image> _logo;
    void Awake() override;
    void Start() override;

private:
    engine::Routine Show();
};

class DailyReward : public engine::Behaviour {
public:
    static constexpr const char* kLastRewardedKey = "LastRewarded";
    float secondsToWait = 10.0f;
    engine::Ref<engine::Button> rewardButton;
    engine::Ref<engine::Text> displayText;

    void Start() override;
    void Update() override;
    void GetReward();
    // The countdown text for whole milliseconds left.
    static std::string Countdown(long long millisecondsLeft);

private:
    int64_t _lastRewardTicks = 0;
    bool _allowed = false;
};

class Cookie {
public:
    static Cookie& GetSharedInstance();
    // False when a cookie is set already (clear it first).
    bool SetCookie(const std::string& value);
    bool IsSetCookie() const { return _values.count("Cookie") != 0; }
    void ClearCookie() { _values.clear(); }
    std::string GetCookie() const;

private:
    std::map<std::string, std::string> _values;
};

class InternetChecker : public engine::Behaviour {
public:
    static constexpr float kConnectedWait = 5.0f;
    static constexpr float kOfflineWait = 3.0f;
    static engine::Ref<InternetChecker> _sharedInstance;
    std::string _checkUrl;
    bool _isConnected = false;

    static InternetChecker* GetSharedInstance(const std::string& checkURL = "");
    void Start() override;
    bool GetIsConnected() const { return _isConnected; }

private:
    engine::Routine Probe();
};

class ServerManager : public engine::Behaviour {
public:
    static engine::Ref<ServerManager> _sharedInstance;
    std::string _connectUrl;

    static ServerManager* GetSharedInstance();
    void Start() override;
    void SetConnectURL(const std::string& url) { _connectUrl = url; }
    const std::string& GetConnectURL() const { return _connectUrl; }
};

class AnalyticsResponse {
public:
    void ProcessResponse(const nlohmann::json&) {}
};

class AnalyticsRequest {
public:
    // Never made: the record has nothing to fill.
    std::shared_ptr<nlohmann::json> data;
    // The record with the device fields, or null while `data` does not exist.
    std::shared_ptr<nlohmann::json> GetRequestData();
    static std::string GetDatetime();
    static std::unique_ptr<AnalyticsResponse> GetResponseInstance() { return std::make_unique<AnalyticsResponse>(); }
};

// A grid of immediate-mode debug buttons.
class test : public engine::Behaviour {
public:
    engine::Vector2 begin{10.0f, 10.0f};
    engine::Vector2 size{240.0f, 120.0f};
    engine::Vector2 gap{10.0f, 30.0f};

    void Start() override;
    void OnGUI() override;
    bool Button(const std::string& title);
    void NextLine();
    void ResetButtons();

private:
    int _count = 0;
    int _line = 0;
};

}  // namespace skorvel::building2048
