/*
 * Carries the player from the hub into a mini-game and back. Each Play handler passes a PlayEntry
 * to Play, which logs the click, records the game in _indexGame, requests its scene and runs its
 * launch hook. BackMM later reads that index to choose the clean-up hook and the event value, then
 * requests the return scene. The index is the only link between the two, so a game scene entered
 * without Play is treated as the last one recorded, or as game 0.
 */
#include "shell/MainAll.h"

#include <exception>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"
#include "shell/GameHooks.h"
#include "shell/ShellSettings.h"
#include "shell/Sound.h"
#include "shell/ads/MyAds.h"
#include "shell/ads/StoreLink.h"
#include "shell/ads/TrapIAP.h"

namespace skorvel {

int MainAll::_indexGame = 0;

namespace {

// The variable exists for its initialiser, which registers a reset so that _indexGame does not
// carry over when the engine's static state is reset.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { MainAll::_indexGame = 0; });

constexpr int kNoHouseAd = -1;

struct PlayEntry {
    const char* eventValue;
    int index;
    const char* scene;
    int houseAd;        // ShowDelay position, or kNoHouseAd
    bool houseAdFirst;  // before the scene request
};

// Runs one hub click from start to end; the handlers below differ only in the entry they pass.
void Play(const PlayEntry& e) {
    engine::Services::analytics().LogEvent("Game", e.eventValue, "Click");
    // Set before the scene request and the launch hook, so code run by either already reads the
    // new game's index.
    MainAll::_indexGame = e.index;
    if (e.houseAdFirst && e.houseAd != kNoHouseAd)
        if (MyAds* ads = MyAds::GetInstance()) ads->ShowDelay(e.houseAd);
    engine::SceneManager::LoadScene(e.scene);
    // The hook is optional: an empty function is skipped.
    if (const auto& launch = GetGameHooks(e.index).launch) launch();
    if (!e.houseAdFirst && e.houseAd != kNoHouseAd)
        if (MyAds* ads = MyAds::GetInstance()) ads->ShowDelay(e.houseAd);
}

// Back event values by game index; FireBall and Zib log none.
const char* BackEventValue(int index) {
    // These are not the strings Play logs: index 7 logs "Coilrun" on the click and "PlaySnake" on
    // the way back.
    switch (index) {
        case MainAll::_PlaySkorvel:
            return "PlaySkorvel";
        case MainAll::_PlayBallDwon:
            return "PlayBallDown";
        case MainAll::_PlayWater:
            return "PlayWater";
        case MainAll::_PlayBuilding2048:
            return "PlayBuilding2048";
        case MainAll::_PlayMerger13:
            return "PlayMerger13";
        case MainAll::_PlaySnake:
            return "PlaySnake";
        // Indexes 2 and 4 end here, and the null makes BackMM skip its event.
        default:
            return nullptr;
    }
}

}  // namespace

void MainAll::Start() {
    if (engine::GameObject* restore = engine::GameObject::Find("RestoreIAP")) restore->SetActive(false);
}

// Traced through Play: logs "PlaySkorvel", sets the index to 0, requests scene "Game", runs hook
// 0, then asks for the ad at _SHOW_MIDLE_RIGHT.
void MainAll::PlaySkorvel() { Play({"PlaySkorvel", _PlaySkorvel, "Game", MyAds::_SHOW_MIDLE_RIGHT, false}); }
void MainAll::PlayBallDown() { Play({"PlayBallDown", _PlayBallDwon, "gameBallDown", kNoHouseAd, false}); }
void MainAll::PlayFireBall() { Play({"PlayFireBall", _PlayFireBall, "GamePlay", kNoHouseAd, false}); }
// The WaterBall scene finds its fresh event bus through the launch hook, made right after the request.
void MainAll::PlayWaterBall() {
    Play({"PlayWaterBall", _PlayWater, "main", MyAds::_SHOW_MIDLE_RIGHT, false});
}
void MainAll::PlayZibBall() { Play({"PlayZibBall", _PlayZib, "GameScene", MyAds::_SHOW_MIDLE_RIGHT, false}); }
// The one entry with houseAdFirst set, so its ad is asked for before the scene is requested.
void MainAll::PlayBuilding2018() {
    Play({"Play2048", _PlayBuilding2048, "PlayScene", MyAds::_SHOW_TOP_RIGHT, true});
}
void MainAll::PlayMerger13() {
    Play({"PlayMerger13", _PlayMerger13, "FirstScene", MyAds::_SHOW_TOP_RIGHT, false});
}
void MainAll::PlaySnake() { Play({"Coilrun", _PlaySnake, "scene_Coilrun", MyAds::_SHOW_TOP_RIGHT, false}); }

void MainAll::BackMM() {
    engine::Input::SetMultiTouchEnabled(true);
    // Games leave time stopped (Zib's pause), slowed (Skorvel's slow motion) or at a short fixed
    // step; the return scene and the hub count on normal time.
    engine::Time::SetTimeScale(1.0f);
    engine::Time::SetFixedDeltaTime(engine::Time::kDefaultFixedDeltaTime);
    if (MyAds* ads = MyAds::GetInstance()) ads->Show(MyAds::_SHOW_TOP_RIGHT);

    // A local copy, so the event below still names this game even if the clean-up changes
    // _indexGame.
    const int index = _indexGame;
    if (const auto& cleanup = GetGameHooks(index).backCleanup) {
        // A failing clean-up must not keep the player in the game.
        try {
            cleanup();
        } catch (const std::exception& e) {
            engine::Debug::LogException(e.what());
        }
    }
    if (const char* value = BackEventValue(index))
        engine::Services::analytics().LogEvent("Game", value, "Back");

    if (Sound* sound = Sound::Instance.Get()) sound->SoundStop();
    engine::SceneManager::LoadScene(kReturnScene);
}

void MainAll::RemoveAds() {
    engine::Services::analytics().LogEvent("RemoveAds", "State", "ClickIconRemove");
    // With no TrapIAP instance the click is still logged, but no purchase starts.
    if (TrapIAP* iap = TrapIAP::Instance.Get()) iap->BuyConsumable();
}

void MainAll::RestoreAdsIOS() {
    if (TrapIAP* iap = TrapIAP::Instance.Get()) iap->RestorePurchases();
}

void MainAll::Rating() {
    engine::Services::analytics().LogEvent("Rating", "MM", "Click");
    engine::Application::OpenURL(AppDetailsUrl());
}

// Opens the same page as Rating; only the event value tells the two apart.
void MainAll::Rating2() {
    engine::Services::analytics().LogEvent("Rating", "MM", "MainMM");
    engine::Application::OpenURL(AppDetailsUrl());
}

void MainAll::GoToFacebook() { engine::Application::OpenURL(ShellSettings::Get().socialPage); }

}  // namespace skorvel
