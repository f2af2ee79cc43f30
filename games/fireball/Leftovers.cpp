/*
 * Holds side screens and small stand-alone components that do not depend on one another. The
 * screens share one life cycle: claim a static slot, hide at Start, and wait to be opened through
 * that slot. The tower browser is the most involved, as it borrows the StackManager's tower for
 * previews and has to put the tower in play back before it closes. The remaining components handle
 * pointer hover, delayed retries, a frame-rate label and a flickering light, each keeping its own
 * state from frame to frame or call to call.
 */
#include "games/fireball/Leftovers.h"

#include <cmath>

#include "games/fireball/FireBallGameManager.h"
#include "games/fireball/FireBallLocalizationManager.h"
#include "games/fireball/Keys.h"
#include "games/fireball/LevelManager.h"
#include "games/fireball/Menu.h"
#include "games/fireball/StackManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace skorvel::fireball {

using engine::GameObject;
using engine::PlayerPrefs;

engine::Ref<SkinScreen> SkinScreen::instance;
engine::Ref<CartScreen> CartScreen::instance;
engine::Ref<Popup> Popup::instance;
engine::Ref<ABTestScreen> ABTestScreen::instance;
engine::Ref<CreativeTestApp> CreativeTestApp::instance;
engine::Ref<ExponentialBackoff> ExponentialBackoff::_instance;

namespace {

[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    SkinScreen::instance = nullptr;
    CartScreen::instance = nullptr;
    Popup::instance = nullptr;
    ABTestScreen::instance = nullptr;
    CreativeTestApp::instance = nullptr;
    ExponentialBackoff::_instance = nullptr;
});

void Show(const engine::Ref<GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

void ShowMenu() {
    if (Menu::instance) Menu::instance->EnableObj(true);
}

// The first screen to arrive keeps the slot, and a later one leaves it alone but still hides
// itself. The claim repeats the one in Awake and changes nothing if that succeeded.
template <class T>
void TakeInstanceAndHide(T& screen, engine::Ref<T>& slot) {
    if (!slot) slot = &screen;
    screen.gameObject().SetActive(false);
}

}  // namespace

// --- tower-shape browser ---------------------------------------------------------------------

void SkinScreen::Awake() {
    if (!instance) instance = this;
}

void SkinScreen::Start() { TakeInstanceAndHide(*this, instance); }

// Opening hides the play objects and closing brings them back. Browsing starts from the tower in
// use and changes only counter, so stackSkinsCounter still tells BackBtn which tower to restore.
void SkinScreen::EnableScreen(bool isEnable) {
    gameObject().SetActive(isEnable);
    for (const auto* other : {&RingObj, &CanvasObj, &TankObj, &HudManager}) Show(*other, !isEnable);
    if (!isEnable) return;
    isClosing = false;
    StackManager* stack = StackManager::instance.Get();
    counter = stack ? stack->stackSkinsCounter : 0;
    // Has to come before the preview, because it brings counter into range for AssignCurrentTower.
    RefreshArrows();
    if (stack) stack->AssignCurrentTower(counter, kPreviewPieces);
}

// Clamps counter as well as setting the arrows. With five towers, a step from 4 to 5 is pulled
// back to 4 and hides the right arrow, and a step from 0 to -1 becomes 0 and hides the left one.
void SkinScreen::RefreshArrows() {
    StackManager* stack = StackManager::instance.Get();
    const int last = stack ? static_cast<int>(stack->StackTowerArray.size()) - 1 : 0;
    if (counter <= 0) {
        counter = 0;
        Show(LeftArrow, false);
        Show(RightArrow, true);
        return;
    }
    if (counter < last) {
        Show(RightArrow, true);
    } else {
        counter = last;
        Show(RightArrow, false);
    }
    Show(LeftArrow, true);
}

void SkinScreen::LeftBtn() {
    // This may step one below the range. RefreshArrows corrects it before the value is used.
    --counter;
    RefreshArrows();
    if (StackManager::instance) StackManager::instance->AssignCurrentTower(counter, kPreviewPieces);
}

void SkinScreen::RightBtn() {
    ++counter;
    RefreshArrows();
    if (StackManager::instance) StackManager::instance->AssignCurrentTower(counter, kPreviewPieces);
}

void SkinScreen::BackBtn() {
    // The close is delayed, so further clicks during the wait are ignored instead of scheduling it
    // again.
    if (isClosing) return;
    isClosing = true;
    Show(LeftArrow, false);
    Show(RightArrow, false);
    StackManager* stack = StackManager::instance.Get();
    LevelManager* levels = LevelManager::instance.Get();
    // The tower is rebuilt at once with the current pattern's hit count. The size check covers a
    // pattern number past the end of the array, in which case the preview is left standing.
    if (stack && levels && levels->currentPatternNo < static_cast<int>(levels->HitValuesArray.size()))
        stack->AssignCurrentTower(stack->stackSkinsCounter,
                                  levels->HitValuesArray[static_cast<size_t>(levels->currentPatternNo)]);
    // The play objects return before the menu is shown, and isClosing is released only after the
    // screen has closed.
    Invoke("Close", [this] {
        EnableScreen(false);
        isClosing = false;
        ShowMenu();
    }, kCloseDelay);
}

// --- cart, lives popup -----------------------------------------------------------------------

void CartScreen::Awake() {
    if (!instance) instance = this;
}
void CartScreen::Start() { TakeInstanceAndHide(*this, instance); }
void CartScreen::EnableScreen() { gameObject().SetActive(true); }
void CartScreen::BackBtnClick() {
    gameObject().SetActive(false);
    ShowMenu();
}

void Popup::Awake() {
    if (!instance) instance = this;
}
void Popup::Start() { TakeInstanceAndHide(*this, instance); }

// All pages are switched off before one is chosen, so a page from an earlier call cannot stay
// visible beside the new one. The page is selected even when the popup itself is being hidden.
void Popup::EnableObj(bool isEnable, PopUpEnum page) {
    gameObject().SetActive(isEnable);
    Show(BuyLivesPage, false);
    Show(PurchaseSuccessPage, false);
    Show(ReadyForBossLevelPage, false);
    switch (page) {
        case PopUpEnum::BuyLives:
            Show(BuyLivesPage, true);
            if (BuyLivesText) BuyLivesText->SetText(Localized("BUY") + " 10");
            break;
        case PopUpEnum::PurchaseSuccess:
            Show(PurchaseSuccessPage, true);
            break;
        case PopUpEnum::ReadyForBossLevel:
            Show(ReadyForBossLevelPage, true);
            break;
    }
}

void Popup::CancelBuyLivesBtn() { gameObject().SetActive(false); }
void Popup::OkBtn() { gameObject().SetActive(false); }
void Popup::BossLevelBtnClick() {
    gameObject().SetActive(false);
    if (FireBallGameManager::instance) FireBallGameManager::instance->ShowInterstitial();
}

// --- variant toggles -------------------------------------------------------------------------

const std::vector<const char*>& ABTestScreen::ToggleKeys() {
    // The order is a contract with the toggles list: entry i here is the key for toggles[i].
    // Reordering either one alone would attach stored values to the wrong toggle.
    static const std::vector<const char*> list = {keys::NewSkinsToggle, keys::HomeBtnToggle, keys::AsMainMenuToggle,
                                                  keys::CloudAnimToggle, keys::FirstWorldToggle};
    return list;
}

void ABTestScreen::Awake() {
    if (!instance) instance = this;
}
void ABTestScreen::Start() { TakeInstanceAndHide(*this, instance); }

// Loads the stored values without raising change events, since this is not the user's input. A
// missing key reads as off, and the loop stops at the shorter of the two lists.
void ABTestScreen::EnableScreen(bool isEnable) {
    gameObject().SetActive(isEnable);
    const auto& names = ToggleKeys();
    for (size_t i = 0; i < toggles.size() && i < names.size(); ++i)
        if (toggles[i]) toggles[i]->SetIsOnWithoutNotify(PlayerPrefs::GetInt(names[i], 0) == 1);
}

void ABTestScreen::SaveBtnClick() {
    gameObject().SetActive(false);
    const auto& names = ToggleKeys();
    for (size_t i = 0; i < toggles.size() && i < names.size(); ++i)
        if (toggles[i]) PlayerPrefs::SetInt(names[i], toggles[i]->isOn() ? 1 : 0);
    // Loading comes after the writes, so the next EnableScreen finds the new values in the store.
    engine::SceneManager::LoadScene(0);
}

void CreativeTestApp::Awake() {
    if (!instance) instance = this;
}
void CreativeTestApp::Start() { TakeInstanceAndHide(*this, instance); }

// --- generic helpers -------------------------------------------------------------------------

void ButtonTrigger::Update() {
    // Cleared first, so a missing camera or collider gives false rather than last frame's answer.
    hover = false;
    engine::Camera* camera = engine::Camera::main();
    auto* own = GetComponent<engine::Collider>();
    if (!camera || !own) return;
    engine::RaycastHit hit;
    // Casts against this object's own collider only, so other colliders in front of it do not
    // block the hover.
    hover = own->Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit, engine::Mathf::Infinity);
}

// Takes the slot unconditionally, so the latest one to wake is used, unlike the screens above.
void ExponentialBackoff::Awake() { _instance = this; }

// The caller owns the result and must keep it alive, or call Stop, while a delay is pending,
// because the scheduled call holds a plain pointer to it.
std::shared_ptr<ExponentialBackoff::ExpBackoff> ExponentialBackoff::CreateExpBackoff(std::function<void()> callback,
                                                                                     std::string name) {
    auto backoff = std::make_shared<ExpBackoff>();
    backoff->Delays = {0.1f, 1.0f, 2.0f, 4.0f, 8.0f, 15.0f, 30.0f, 60.0f, 90.0f};
    backoff->callback = std::move(callback);
    backoff->name = std::move(name);
    backoff->_scheduler = this;
    // The running number makes the invoke name unique even when two callers pass the same name, so
    // Stop cancels only its own call.
    backoff->_invokeName = "Backoff" + std::to_string(_made++);
    return backoff;
}

// Schedules one callback and does not repeat by itself. From index 0, successive calls wait 0.1 s,
// 1 s, 2 s and so on up to 90 s, where they stay. Calls made during a wait are ignored and do not
// advance the index.
void ExponentialBackoff::ExpBackoff::Start() {
    if (_waiting || Delays.empty()) return;
    const float delay = Delays[static_cast<size_t>(_currentDelayIndex)];
    if (_currentDelayIndex < static_cast<int>(Delays.size()) - 1) ++_currentDelayIndex;
    if (delay <= 0.0f || !_scheduler) {
        if (callback) callback();
        return;
    }
    _waiting = true;
    _scheduler->Invoke(_invokeName, [this] {
        // Cleared before the callback, so the callback may call Start again to schedule the next
        // try.
        _waiting = false;
        if (callback) callback();
    }, delay);
}

// Keeps the delay index, so a later Start goes on with the next longer wait. Only Reset returns to
// the shortest.
void ExponentialBackoff::ExpBackoff::Stop() {
    if (_scheduler) _scheduler->CancelInvoke(_invokeName);
    _waiting = false;
}

void ExponentialBackoff::ExpBackoff::Reset() {
    _currentDelayIndex = 0;
    Stop();
}

void FPSCounter::Update() {
    ++_frames;
    // Unscaled time keeps the figure right when the game is slowed down or paused.
    _since += engine::Time::unscaledDeltaTime();
    if (_since < frequency) return;
    // Divides by the time that really passed, as the last frame overshoots the interval: 31 frames
    // in 0.52 s give 59.6, shown as 60.
    FramesPerSec = engine::Mathf::RoundToInt(static_cast<float>(_frames) / _since);
    if (FPSText) FPSText->SetText(std::to_string(FramesPerSec));
    _frames = 0;
    _since = 0.0f;
}

// The first glide runs from the light's present intensity to 1. Random targets begin once it gets
// there.
void FlickerLight::Start() {
    if (!lightSource) lightSource = GetComponent<engine::Light>();
    _last = lightSource ? lightSource->intensity() : 1.0f;
    _target = 1.0f;
    _elapsed = 0.0f;
}

void FlickerLight::FixedUpdate() {
    if (!lightSource) return;
    _elapsed += engine::Time::fixedDeltaTime();
    // Linear from _last to _target, with the fraction capped at 1 so it cannot overshoot. From 1.0
    // to 1.5 over 0.5 s, the value after 0.1 s is 1.1.
    const float intensity = _last + (_target - _last) * std::fmin(_elapsed / AccelerateTime, 1.0f);
    lightSource->SetIntensity(intensity);
    // On arrival the reached value becomes the new start, so the next glide continues without a
    // jump.
    if (std::fabs(intensity - _target) < 0.0001f) {
        _last = intensity;
        _target = engine::Random::Range(MinLightIntensity, MaxLightIntensity);
        _elapsed = 0.0f;
    }
}

}  // namespace skorvel::fireball
