/*
 * Builds a pause popup and an update prompt on a canvas and gives them their behaviour, next to
 * several self-contained helpers. Both popups publish themselves in a static reference in Awake,
 * hide in Start, and pair showing with a back-key registration that closing removes. Starting the
 * debug grid creates the server-address holder, whose Start creates the connectivity checker,
 * whose Start begins an endless probe; both of those objects survive scene changes. The logo
 * loader, countdown, cookie and analytics record stand apart from that chain.
 */
#include "games/building2048/Leftovers.h"

#include "games/building2048/AndroidBackButtonManager.h"
#include "games/building2048/BuildingAudioManager.h"
#include "games/building2048/BuildingLocalizationManager.h"
#include "games/building2048/Panels.h"
#include "games/building2048/PlaySceneManager.h"
#include "games/building2048/SceneKit.h"
#include "games/building2048/Settings.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/StaticState.h"
#include "platform/net/WebRequest.h"
#include "platform/routine/Waits.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/GUI.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITweens.h"
#include "shell/ads/StoreLink.h"

namespace skorvel::building2048 {

using engine::Ref;
using namespace scene::palette;

engine::Ref<PauseUIController> PauseUIController::_sharedInstance;
engine::Ref<NewUpdatePopupUIController> NewUpdatePopupUIController::_sharedInstance;
engine::Ref<InternetChecker> InternetChecker::_sharedInstance;
engine::Ref<ServerManager> ServerManager::_sharedInstance;

namespace {

[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    PauseUIController::_sharedInstance = nullptr;
    NewUpdatePopupUIController::_sharedInstance = nullptr;
    InternetChecker::_sharedInstance = nullptr;
    ServerManager::_sharedInstance = nullptr;
    // The cookie holder is a function-local static that cannot be dropped like the references
    // above, so it is emptied in place.
    Cookie::GetSharedInstance().ClearCookie();
});

constexpr float kLogoWait = 0.5f;
constexpr float kLogoFade = 0.2f;

}  // namespace

// Child names here must match the paths the controllers look up in Awake: a renamed button simply
// gets no listener. Button_Play hangs on the popup root, the prompt's buttons on its card. Each
// controller is added last, once the children it searches for exist.
void BuildLeftovers(engine::GameObject& canvas) {
    engine::GameObject* card = nullptr;
    engine::GameObject* pause = scene::Popup(canvas, "PauseUI", {400.0f, 300.0f}, &card);
    scene::Text(*card, "Title", "Pause_Title", {0.0f, 80.0f}, {360.0f, 50.0f}, 30, kInk);
    scene::Button(*pause, "Button_Play", "Common_Ok", {0.0f, -60.0f}, {200.0f, 60.0f}, kBlue, 22);
    pause->AddComponent<PauseUIController>();

    engine::GameObject* update = scene::Popup(canvas, "NewUpdatePopupUI", {420.0f, 320.0f}, &card);
    engine::Text* script = scene::Plain(*card, "ScriptText", "", {0.0f, 50.0f}, {380.0f, 120.0f}, 20, kInk);
    script->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    scene::Button(*card, "YesButton", "Pop_Update_Ok", {100.0f, -100.0f}, {170.0f, 60.0f}, kBlue, 20);
    scene::Button(*card, "NoButton", "Common_Close", {-100.0f, -100.0f}, {170.0f, 60.0f}, kRed, 20);
    update->AddComponent<NewUpdatePopupUIController>();
}

// --- the pause screen -----------------------------------------------------------------------------

void PauseUIController::Awake() {
    _sharedInstance = this;
    if (auto* play = Panels::Find<engine::Button>(*this, "Button_Play"))
        play->onClick.AddListener("PauseUIController.Button_Play", [self = Ref<PauseUIController>(this)] {
            BuildingAudioManager::Play(BuildingAudioManager::kButton);
            if (self) self->CloseUI();
        });
}
// Clears the shared reference only if it still points here, so a late destroy cannot wipe out a
// newer instance that has taken the slot.
void PauseUIController::OnDestroy() {
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}
void PauseUIController::Start() { Panels::Show(gameObject(), false, kHidden); }
// The back handler registered here has to be removed with the same object and method, which
// CloseUI does; closing the popup by another route would leave the handler behind.
void PauseUIController::SetOnSettingUI() {
    Panels::Show(gameObject(), true, kHidden);
    PushBack(this, &PauseUIController::BackButtonEvent);
}
void PauseUIController::CloseUI() {
    Panels::Show(gameObject(), false, kHidden);
    RemoveBack(this, &PauseUIController::BackButtonEvent);
}

// --- the update prompt ----------------------------------------------------------------------------

void NewUpdatePopupUIController::Awake() {
    _sharedInstance = this;
    // The localized sentence carries * as a placeholder, which is filled in before the text is
    // shown. This happens once in Awake, so a later language change does not reach it.
    if (auto* text = Panels::Find<engine::Text>(*this, "BackgroundImage/ScriptText"))
        text->SetText(BuildingLocalizationManager::ReplaceAll(BuildingLocalizationManager::Text("Pop_Version_Text"), "*", "[Velmora]"));
    if (auto* no = Panels::Find<engine::Button>(*this, "BackgroundImage/NoButton"))
        no->onClick.AddListener("NewUpdatePopupUIController.NoButton", [self = Ref<NewUpdatePopupUIController>(this)] {
            BuildingAudioManager::Play(BuildingAudioManager::kButton);
            if (self) self->SetOffPopupUI();
        });
    if (auto* yes = Panels::Find<engine::Button>(*this, "BackgroundImage/YesButton"))
        yes->onClick.AddListener("NewUpdatePopupUIController.YesButton", [self = Ref<NewUpdatePopupUIController>(this)] {
            BuildingAudioManager::Play(BuildingAudioManager::kButton);
            engine::Application::OpenURL(AppDetailsUrl());
            // The prompt closes after the store page is requested, and the Ref is tested because
            // the listener may outlive the controller.
            if (self) self->SetOffPopupUI();
        });
}
void NewUpdatePopupUIController::OnDestroy() {
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}
void NewUpdatePopupUIController::Start() { Panels::Show(gameObject(), false, Panels::kParkedAside); }
void NewUpdatePopupUIController::SetOnPopupUI() {
    BuildingAudioManager::Play(BuildingAudioManager::kPopup);
    // Evolve mode is switched off before the prompt appears. Without a play scene that step is
    // skipped and the prompt still opens.
    if (PlaySceneManager* scene = PlaySceneManager::_sharedInstance.Get()) scene->SetOnOffEvolveMode(false);
    Panels::Show(gameObject(), true, Panels::kParkedAside);
    PushBack(this, &NewUpdatePopupUIController::BackButtonEvent);
}
void NewUpdatePopupUIController::SetOffPopupUI() {
    Panels::Show(gameObject(), false, Panels::kParkedAside);
    RemoveBack(this, &NewUpdatePopupUIController::BackButtonEvent);
}
// Registers itself again instead of closing, so the prompt keeps its place as back handler;
// SetOffPopupUI is what takes it out.
void NewUpdatePopupUIController::BackButtonEvent() { PushBack(this, &NewUpdatePopupUIController::BackButtonEvent); }

// --- the logo scene -------------------------------------------------------------------------------

void LogoSceneManager::Awake() {
    _ci = Panels::Node(*this, "CI");
    _logo = Panels::Find<engine::Image>(*this, "Image");
    // The logo starts fully transparent so that Show can fade it in from 0 to 1; a missing image
    // is tolerated here and there.
    if (_logo) {
        engine::Color c = _logo->color();
        c.a = 0.0f;
        _logo->SetColor(c);
    }
}
void LogoSceneManager::Start() { StartRoutine(Show()); }
engine::Routine LogoSceneManager::Show() {
    co_await engine::WaitForSeconds(kLogoWait);
    if (_logo) {
        // Enabled before the tween starts, because a disabled image would not draw whatever its
        // alpha.
        _logo->SetEnabled(true);
        engine::FadeTween(*_logo, 1.0f, kLogoFade);
    }
    co_await engine::WaitForSeconds(0.0f);
    engine::SceneManager::LoadScene("PlayScene");
}

// --- the countdown reward -------------------------------------------------------------------------

void DailyReward::Start() {
    // Stored text that does not parse as a number counts as 0 ticks, which puts the last claim far
    // in the past and makes the reward available at the first Update.
    int64_t ticks = 0;
    _lastRewardTicks = engine::Format::TryParseLong(engine::PlayerPrefs::GetString(kLastRewardedKey, ""), ticks) ? ticks : 0;
}

// Fractions of a second are dropped: 3,725,900 ms is 3725 s, giving 1 hour, 3725 / 60 % 60 = 2
// minutes and 3725 % 60 = 5 seconds, so "01h 02m 05s". Hours do not wrap into days; 90,000 s reads
// "25h 00m 00s".
std::string DailyReward::Countdown(long long millisecondsLeft) {
    const long long seconds = millisecondsLeft / 1000;
    const long long hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
    auto two = [](long long v) { return engine::Format::Number(v, "00"); };
    return two(hours) + "h " + two(minutes) + "m " + two(rest) + "s";
}

void DailyReward::Update() {
    const int64_t now = engine::Clock::Now().ticks;
    // Ticks are 100 ns units, so 10,000 of them make a millisecond. With a 10 s wait and a claim 4
    // s ago, elapsed is 4000 and 6000 ms remain. The wall clock is used, so setting it back
    // lengthens the countdown.
    const long long elapsedMs = (now - _lastRewardTicks) / 10000;
    const long long leftMs = static_cast<long long>(secondsToWait * 1000.0f) - elapsedMs;
    // Strictly below zero: at exactly 0 ms left the button is still locked and the text shows all
    // zeros.
    _allowed = leftMs < 0;
    if (rewardButton) rewardButton->SetInteractable(_allowed);
    if (displayText) displayText->SetText(_allowed ? "Claim Reward!" : Countdown(leftMs));
}

// Relies on the flag from the latest Update. The new claim time is kept in memory for the
// countdown and written as decimal text, the form Start parses back after a restart.
void DailyReward::GetReward() {
    if (!_allowed) return;
    _lastRewardTicks = engine::Clock::Now().ticks;
    engine::PlayerPrefs::SetString(kLastRewardedKey, std::to_string(_lastRewardTicks));
    engine::Debug::Log("We got our 'Daily' Reward!");
}

// --- the cookie -----------------------------------------------------------------------------------

Cookie& Cookie::GetSharedInstance() {
    static Cookie cookie;
    return cookie;
}

// emplace leaves an existing entry untouched, so a second value is discarded rather than replacing
// the first.
bool Cookie::SetCookie(const std::string& value) { return _values.emplace("Cookie", value).second; }

std::string Cookie::GetCookie() const {
    const auto it = _values.find("Cookie");
    return it == _values.end() ? "" : it->second;
}

// --- the server address and the connectivity probe ------------------------------------------------

ServerManager* ServerManager::GetSharedInstance() {
    // The instance is created on first use and reused while it lives; the new object is exempted
    // from scene unloading so the address set on it is kept.
    if (ServerManager* live = _sharedInstance.Get()) return live;
    engine::GameObject* go = engine::GameObject::Create("ServerManager");
    engine::Object::DontDestroyOnLoad(go);
    _sharedInstance = go->AddComponent<ServerManager>();
    return _sharedInstance.Get();
}

void ServerManager::Start() { InternetChecker::GetSharedInstance(); }

// The address argument counts only on the call that creates the checker; while one is alive it is
// ignored. An empty argument falls back to the configured probe address.
InternetChecker* InternetChecker::GetSharedInstance(const std::string& checkURL) {
    if (InternetChecker* live = _sharedInstance.Get()) return live;
    engine::GameObject* go = engine::GameObject::Create("InternetChecker");
    engine::Object::DontDestroyOnLoad(go);
    auto* checker = go->AddComponent<InternetChecker>();
    checker->_checkUrl = checkURL.empty() ? Settings::Get().probeUrl : checkURL;
    _sharedInstance = checker;
    return checker;
}

void InternetChecker::Start() { StartRoutine(Probe()); }

// Loops without an exit of its own. The address is read again each round, so a changed _checkUrl
// takes effect at the next request.
engine::Routine InternetChecker::Probe() {
    for (;;) {
        auto request = engine::WebRequest::Get(_checkUrl);
        co_await request->Send();
        // An empty error text counts as connected. Until the first request finishes the flag is
        // false, and during later requests it keeps the previous result.
        _isConnected = request->error().empty();
        // The pause starts after the answer arrives: 5 s when connected, 3 s when not, so a
        // returning connection is noticed sooner.
        co_await engine::WaitForSeconds(_isConnected ? kConnectedWait : kOfflineWait);
    }
}

// --- the analytics record -------------------------------------------------------------------------

std::shared_ptr<nlohmann::json> AnalyticsRequest::GetRequestData() {
    // Checked before the device service is touched. Otherwise the fields are written into the
    // shared object itself, and the caller receives that same object, not a copy.
    if (!data) return nullptr;
    engine::Device& device = engine::Services::device();
    (*data)["uuid"] = device.deviceUniqueIdentifier();
    (*data)["os"] = device.operatingSystem();
    (*data)["device_model"] = device.deviceModel();
    (*data)["created_at"] = GetDatetime();
    return data;
}

std::string AnalyticsRequest::GetDatetime() {
    // Taken in UTC, and read once so that the seconds and the milliseconds belong to the same
    // instant.
    const engine::DateTime now = engine::Clock::UtcNow();
    return engine::Format::DateTime(now, "yyyy-MM-ddTHH:mm:ss") + "." + std::to_string(now.Millisecond());
}

// --- the debug grid -------------------------------------------------------------------------------

void test::Start() { ServerManager::GetSharedInstance()->SetConnectURL(Settings::Get().debugServer + "app.php"); }

bool test::Button(const std::string& title) {
    const engine::Rect rect(begin.x + (size.x + gap.x) * static_cast<float>(_count),
                            begin.y + (size.y + gap.y) * static_cast<float>(_line), size.x, size.y);
    ++_count;
    return engine::GUI::Button(rect, title);
}

void test::NextLine() {
    _count = 0;
    ++_line;
}

void test::ResetButtons() {
    _count = 0;
    _line = 0;
}

// Counters must return to zero on every GUI pass, before any button is placed; otherwise the grid
// would move further away with each pass.
void test::OnGUI() { ResetButtons(); }

}  // namespace skorvel::building2048
