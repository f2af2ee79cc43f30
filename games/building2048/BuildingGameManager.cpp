/*
 * Starts the game's services and runs the loading overlay. GetSharedInstance creates the manager
 * on first use, and its Awake loads the string table and the player record, resets two ad flags
 * and registers the music and one sound. Both classes publish themselves in a static reference
 * during Awake and withdraw it in OnDestroy. The overlay's visibility and its back key handler are
 * switched together in SetOnOffLoadingUI.
 */
#include "games/building2048/BuildingGameManager.h"

#include <array>

#include "games/building2048/AndroidBackButtonManager.h"
#include "games/building2048/BuildingAudioManager.h"
#include "games/building2048/BuildingLocalizationManager.h"
#include "games/building2048/GameDataManager.h"
#include "games/building2048/Panels.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"

namespace skorvel::building2048 {

engine::Ref<BuildingGameManager> BuildingGameManager::_sharedInstance;
engine::Ref<LoadingUIController> LoadingUIController::_sharedInstance;

namespace {

// The flag's value is not used; its initialiser registers the reset of both shared references.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    BuildingGameManager::_sharedInstance = nullptr;
    LoadingUIController::_sharedInstance = nullptr;
});

constexpr std::array<const char*, 8> kAgeMusic{"Sounds/BGM/stone",      "Sounds/BGM/classic", "Sounds/BGM/medieval",
                                               "Sounds/BGM/industrial", "Sounds/BGM/global",  "Sounds/BGM/space",
                                               "Sounds/BGM/egypt",      "Sounds/BGM/china"};
constexpr const char* kBalloonMusic = "Sounds/BGM/balloon";

}  // namespace

BuildingGameManager* BuildingGameManager::GetSharedInstance() {
    if (BuildingGameManager* live = _sharedInstance.Get()) return live;
    return engine::GameObject::Create("GameManager")->AddComponent<BuildingGameManager>();
}

void BuildingGameManager::Awake() {
    _sharedInstance = this;
    BuildingLocalizationManager* language = BuildingLocalizationManager::GetSharedInstance();
    // The index is -1 until a language has been stored. LoadScript then reads the English table
    // and stores -1 again, so the choice stays open.
    language->LoadScript(language->_localIndex);
    GameDataManager::GetSharedInstance()->LoadData();
    GameDataManager::SetSpeicalAdPlay(false);
    GameDataManager::SetChinaAdPlay(false);
    BuildingAudioManager* audio = BuildingAudioManager::GetSharedInstance();
    for (const char* track : kAgeMusic) audio->AddBgmAudioClip(track, true);
    audio->AddBgmAudioClip(kBalloonMusic, false);
    audio->Add2DAudioClip("Sounds/SFX/move_d", "ScoreUp", 1.0f, true);
}

void BuildingGameManager::OnDestroy() {
    // A newer instance may already have taken the reference in its own Awake, so an old one clears
    // it only while it still points here.
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

void LoadingUIController::Awake() { _sharedInstance = this; }

// Hidden from the scene's first frame on.
void LoadingUIController::Start() {
    // The overlay can be raised before its Start runs; without this test Start would hide it
    // again.
    if (!_raised) Panels::Show(gameObject(), false);
}

void LoadingUIController::OnDestroy() {
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

void LoadingUIController::SetOnOffLoadingUI(bool isOn) {
    _raised = isOn;
    Panels::Show(gameObject(), isOn);
    if (isOn) {
        PushBack(this, &LoadingUIController::BackButtonEvent);
    } else {
        RemoveBack(this, &LoadingUIController::BackButtonEvent);
    }
}

// Registers the same handler again while handling the key, so that the next press also ends here
// until SetOnOffLoadingUI(false) removes it.
void LoadingUIController::BackButtonEvent() { PushBack(this, &LoadingUIController::BackButtonEvent); }

}  // namespace skorvel::building2048
