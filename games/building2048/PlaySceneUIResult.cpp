// The result screen and every restart path of the HUD.
#include <cmath>

#include "games/building2048/BuildingAudioManager.h"
#include "games/building2048/ControllerManager.h"
#include "games/building2048/GameDataManager.h"
#include "games/building2048/Panels.h"
#include "games/building2048/PlayBoardController.h"
#include "games/building2048/PlaySceneManager.h"
#include "games/building2048/PlaySceneUIController.h"
#include "games/building2048/PopupUIController.h"
#include "games/building2048/Settings.h"
#include "games/building2048/Utility.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/routine/Waits.h"
#include "platform/services/Services.h"
#include "platform/services/Social.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITweens.h"
#include "shell/ads/AdsAll.h"
#include "shell/ads/StoreLink.h"

namespace skorvel::building2048 {

using engine::GameObject;
using engine::Ref;

namespace {

// Shared by the tweens and by the hand-run loops in RateRise and RestoreLayout. Those loops turn
// elapsed time into 0..1 progress by multiplying by 2, which is 1 / 0.5, so a change here must be
// matched by that factor.
constexpr float kMove = 0.5f;
constexpr float kButtonSlide = 0.3f;
constexpr float kCountWait = 1.0f;
constexpr float kCountTime = 2.0f;
constexpr float kAfterCount = 0.5f;
constexpr float kMusicLow = 0.15f;
// Counted from the moment the result screen opens, not from the end of the count. The count ends
// about 3 s in (1 s wait plus 2 s counting), so the music stays low for roughly 2.4 s after the
// final score shows.
constexpr float kMusicBack = 5.4f;
constexpr float kResultHidden = 600.0f;
constexpr float kRateHidden = -340.0f;
constexpr float kRateShown = 550.0f;
constexpr float kRateRestoreFrom = 190.0f;
constexpr float kShopDelay = 0.3f;
// Waiting place of the restart and next-age buttons. CountUp slides only x to 0, so the y given
// here is also the height they have on screen after they have been parked.
const engine::Vector2 kParkedButton{1200.0f, 310.0f};
const engine::Vector2 kSharePlace{250.0f, 300.0f};

PlayBoardController* Board() { return PlayBoardController::_sharedInstance.Get(); }
PlaySceneManager* Scene() { return PlaySceneManager::_sharedInstance.Get(); }
GameDataManager* Data() { return GameDataManager::GetSharedInstance(); }

// Quadratic ease from a to b, speeding up over the first half and slowing down over the second.
// Progress v is capped at 1, so overshoot stays on b, but it is not limited below 0. From 0 to
// 100, v = 0.25 gives 12.5, v = 0.5 gives 50 and v = 1 gives 100.
float EaseInOutQuad(float a, float b, float v) {
    const float w = 2.0f * std::min(v, 1.0f);
    if (w < 1.0f) return a + (b - a) / 2.0f * w * w;
    return a - (b - a) / 2.0f * ((w - 1.0f) * (w - 3.0f) - 1.0f);
}

engine::RectTransform* RectOf(GameObject* node) { return node ? node->GetComponent<engine::RectTransform>() : nullptr; }

void LocalX(GameObject* node, float x, engine::Ease ease) {
    if (node) engine::LocalMoveXTween(node->transform(), x, kMove).SetEase(ease);
}

// A fresh board of the size the age plays on, in place when the size stays.
void RebuildBoard(int size, int age) {
    PlayBoardController* board = Board();
    if (!board) return;
    // Only a change of size costs a teardown. InitBoard receives the size but not the age, while
    // RegenerateBoard receives the age but not the size.
    if (board->GetMapSize() == size) {
        board->RegenerateBoard(age);
    } else {
        board->DestroyBoard();
        board->InitBoard(size);
    }
}

void ClearPlayFlags() {
    if (GameDataManager::GetSpeicalAdPlay()) GameDataManager::SetSpeicalAdPlay(false);
    if (GameDataManager::GetChinaAdPlay()) GameDataManager::SetChinaAdPlay(false);
}

}  // namespace

// Ends the current game: input goes off first, then the records are settled and saved, and only
// then does the layout move. isNextAge is passed through to CountUp, where it decides which button
// the player is offered.
void PlaySceneUIController::SetResultUIState(bool isNextAge) {
    if (PlaySceneManager* scene = Scene()) scene->SetOnOffInput(false);
    engine::Social& social = engine::Services::social();
    const bool signedIn = social.localUser().authenticated;
    // The sign-in state is read once and covers both this achievement and the score report below.
    // A player who is signed out skips both, while the local best score is still kept.
    if (signedIn) social.ReportProgress(Settings::Get().resultAchievementId, 100.0, [](bool) {});
    GameDataManager* data = Data();
    data->_playerStat._isAdViewSort = false;
    // The stored undo strings and the board's own previous data are dropped together, so that
    // neither keeps a step back into the finished game.
    GameDataManager::SetUndoData("");
    GameDataManager::SetPrevScoreData("");
    PlayBoardController* board = Board();
    if (board) board->ClearPrevData();
    SetOnOffAdSortUI(false);
    const int score = board ? board->GetCurrentScore() : 0;
    // The best score must be raised before SaveData so that the save includes it. An equal score
    // changes nothing, and without a board the score counts as 0.
    if (score > data->_playerStat._bestScore) data->_playerStat._bestScore = score;
    data->SaveData(true);
    if (signedIn) social.ReportScore(Constants::_leaderboardId(data->_playerStat._selectedAgeIndex), score, [](bool) {});
    BuildingAudioManager* audio = BuildingAudioManager::GetSharedInstance();
    audio->PlaySimpleSound("Sounds/SFX/5sec_fx_bg", 1.0f, false);
    audio->SetBgmVolume(kMusicLow);
    StartRoutine(MusicBack());
    _isResultUI = true;

    LocalX(_scoreUIAnchor.Get(), -kAway, engine::Ease::InOutQuad);
    LocalX(_itemButtonAnchor.Get(), -kAway, engine::Ease::InOutQuad);
    // Same four buttons that RestoreTopBar brings back. A button added to one list needs to be in
    // the other too, or it stays off screen or is never sent away.
    for (const auto& button : {_noAdButton, _ageSelectButton, _specialSelectButton, _moreGamesButton})
        if (button) LocalX(&button->gameObject(), kAway, engine::Ease::InOutQuad);
    if (_bottomUIAnchor)
        engine::LocalMoveYTween(_bottomUIAnchor->transform(), -kAway, kMove).SetEase(engine::Ease::InOutQuad);
    if (_resultUIAnchor) engine::LocalMoveYTween(_resultUIAnchor->transform(), 0.0f, kMove).SetEase(engine::Ease::OutBack);
    if (_shopButton) _shopButton->gameObject().SetActive(false);
    if (_levelUpCancelButton) _levelUpCancelButton->gameObject().SetActive(false);
    StartRoutine(CountUp(isNextAge));
}

engine::Routine PlaySceneUIController::MusicBack() {
    co_await engine::WaitForSeconds(kMusicBack);
    BuildingAudioManager::GetSharedInstance()->SetBgmVolume(1.0f);
}

engine::Routine PlaySceneUIController::CountUp(bool isNextAge) {
    if (_resultShareUI) _resultShareUI->transform().SetLocalScale(engine::Vector3::zero());
    ControllerManager::ShowForPadControl(false);
    co_await engine::WaitForSeconds(kCountWait);
    BuildingAudioManager::GetSharedInstance()->PlayAudioSource("ScoreUp");
    PlayBoardController* board = Board();
    const int score = board ? board->GetCurrentScore() : 0;
    for (float t = 0.0f; t < kCountTime; t += engine::Time::deltaTime()) {
        // The shown number is the elapsed fraction of the score, rounded down: with 1000 points, t
        // = 0.5 s shows 250.
        const auto shown = static_cast<int>(static_cast<float>(score) * (t / kCountTime));
        if (_resultScoreText) _resultScoreText->SetText(Utility::GetDecimalMarkNumber(shown));
        co_await engine::NextFrame{};
    }
    BuildingAudioManager::GetSharedInstance()->StopAudioSource("ScoreUp");
    // The loop leaves before t reaches the full two seconds, so its last number falls short. The
    // exact score is written here.
    if (_resultScoreText) _resultScoreText->SetText(Utility::GetDecimalMarkNumber(score));
    co_await engine::WaitForSeconds(kAfterCount);
    if (isNextAge) {
        if (_goNextAgeButton)
            engine::LocalMoveXTween(_goNextAgeButton->transform(), 0.0f, kButtonSlide).SetEase(engine::Ease::OutBack);
    } else {
        if (_resultRestartButton)
            engine::LocalMoveXTween(_resultRestartButton->transform(), 0.0f, kButtonSlide).SetEase(engine::Ease::OutBack);
        const engine::DateTime today = engine::Clock::Today();
        // The banner comes up only on the restart path, at most once per calendar day, and not
        // while the stored review version equals the running one. Dates are compared without the
        // time, so a banner shown at 09:00 blocks another until the next day. The date is stored
        // on showing, whether or not the player taps.
        if (GameDataManager::GetReviewDate().Date() < today &&
            GameDataManager::GetReviewVersion() != engine::Application::version()) {
            if (_rateUIAnchor) _rateUIAnchor->SetActive(true);
            StartRoutine(RateRise());
            GameDataManager::SetReviewDate(engine::Clock::Now());
        }
    }
    co_await engine::WaitForSeconds(kAfterCount);
    if (engine::RectTransform* share = RectOf(_resultShareUI.Get())) {
        share->SetAnchoredPosition(kSharePlace);
        engine::ScaleTween(share->transform(), 1.0f, 0.2f).SetEase(engine::Ease::OutBack);
    }
}

engine::Routine PlaySceneUIController::RateRise() {
    Ref<engine::RectTransform> rate = RectOf(_rateUIAnchor.Get());
    // The reference is tested again on each frame, so the rise ends if the banner goes away
    // meanwhile. A quarter second in, progress is 0.5 and y is 105, halfway between -340 and 550.
    for (float t = 0.0f; t < kMove && rate; t += engine::Time::deltaTime()) {
        rate->SetAnchoredPosition({rate->anchoredPosition().x, EaseInOutQuad(kRateHidden, kRateShown, 2.0f * t)});
        co_await engine::NextFrame{};
    }
}

void PlaySceneUIController::OnRateButton() {
    // The tap itself counts as reviewed for this version. CountUp compares against this value, so
    // the banner stays away until the app version changes.
    GameDataManager::SetReviewVersion(engine::Application::version());
    if (engine::RectTransform* rate = RectOf(_rateUIAnchor.Get())) rate->SetAnchoredPosition({0.0f, kRateHidden});
    Panels::SetActive(_rateUIAnchor, false);
    engine::Application::OpenURL(AppDetailsUrl());
}

void PlaySceneUIController::OnShareButton() {
    BuildingAudioManager::Play(kButtonSound);
    SetOnFlashUIAction(false);
}

void PlaySceneUIController::OnGoNextAge() {
    BuildingAudioManager::Play(kButtonSound);
    ControllerManager::ShowForPadControl(true);
    GameDataManager* data = Data();
    // The new index is saved before the board is rebuilt, and the age is read back after clamping,
    // so stepping past the end of the range cannot pass an unclamped age to the board.
    data->_playerStat._selectedAgeIndex = Constants::Clamp(data->_playerStat._selectedAgeIndex + 1);
    data->SaveData(false);
    SetGameUIState();
    const int age = data->_playerStat._selectedAgeIndex;
    // Only the space age plays on the 5x5 board.
    RebuildBoard(age == Constants::kSpaceAge ? 5 : 4, age);
    if (PlaySceneManager* scene = Scene()) scene->RegenerateGame();
}

void PlaySceneUIController::OnResultRestart() {
    if (AdsAll* ads = AdsAll::Instance.Get()) ads->ShowInterstitial();
    BuildingAudioManager::Play(kButtonSound);
    // The flags are cleared before PlayAge() is asked which age to restart on. The board is
    // regenerated at its present size, unlike in OnGoNextAge.
    ClearPlayFlags();
    if (PlayBoardController* board = Board()) board->RegenerateBoard(GameDataManager::PlayAge());
    if (PlaySceneManager* scene = Scene()) scene->RegenerateGame();
    SetGameUIState();
}

// Undoes the moves of SetResultUIState without touching the board, which the callers renew
// themselves. Items, result panel and top bar return by tween; score, bottom bar and rate banner
// are moved frame by frame in RestoreLayout.
void PlaySceneUIController::SetGameUIState() {
    _isResultUI = false;
    if (_itemButtonAnchor)
        engine::LocalMoveXTween(_itemButtonAnchor->transform(), 0.0f, kMove).SetEase(engine::Ease::InOutQuad);
    PlayHelpUIAction(0);
    if (_resultUIAnchor)
        engine::LocalMoveYTween(_resultUIAnchor->transform(), kResultHidden, kMove).SetEase(engine::Ease::OutBack);
    RestoreTopBar();
    StartRoutine(RestoreLayout());
    StartRoutine(FirstPlay());
}

// The result screen sent the remove-ads button and the tabs away; play brings them back.
void PlaySceneUIController::RestoreTopBar() {
    // Entry i here goes back to _topBarRestX[i], so the order of this list must stay in step with
    // the order in which those positions are stored.
    const std::array<Ref<engine::Button>, 4> topBar{_noAdButton, _ageSelectButton, _specialSelectButton, _moreGamesButton};
    for (size_t i = 0; i < topBar.size(); ++i)
        if (topBar[i]) LocalX(&topBar[i]->gameObject(), _topBarRestX[i], engine::Ease::InOutQuad);
}

engine::Routine PlaySceneUIController::RestoreLayout() {
    // The bottom bar rests at a different height once ads are removed, so the target is chosen on
    // each return to play.
    const float bottomRest = GameDataManager::GetIsNoAds() ? _bottomUI_no_ads_posY : _bottomUI_normal_posY;
    Ref<engine::RectTransform> score = RectOf(_scoreUIAnchor.Get());
    Ref<engine::RectTransform> bottom = RectOf(_bottomUIAnchor.Get());
    Ref<engine::RectTransform> rate = RectOf(_rateUIAnchor.Get());
    for (float t = 0.0f; t < kMove; t += engine::Time::deltaTime()) {
        const float p = 2.0f * t;
        if (score) score->SetAnchoredPosition({EaseInOutQuad(-kAway, 0.0f, p), score->anchoredPosition().y});
        if (bottom) bottom->SetAnchoredPosition({bottom->anchoredPosition().x, EaseInOutQuad(-kAway, bottomRest, p)});
        if (rate) rate->SetAnchoredPosition({rate->anchoredPosition().x, EaseInOutQuad(kRateRestoreFrom, kRateHidden, p)});
        StartRoutine(ShowShopLater(kShopDelay));
        co_await engine::NextFrame{};
    }
    Panels::SetActive(_rateUIAnchor, false);
    // The last eased frame stops just short of the end, so both groups are set exactly on their
    // rest positions.
    if (score) score->SetAnchoredPosition({0.0f, 0.0f});
    if (bottom) bottom->SetAnchoredPosition({0.0f, bottomRest});
    // The result panel takes half a second to leave, the same time as the loop above. The extra
    // second keeps its buttons and score from visibly jumping while they are reset for the next
    // result.
    co_await engine::WaitForSeconds(1.0f);
    if (_levelUpCancelButton) _levelUpCancelButton->gameObject().SetActive(true);
    for (const auto& button : {_resultRestartButton, _goNextAgeButton})
        if (engine::RectTransform* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr)
            rect->SetAnchoredPosition(kParkedButton);
    if (_resultScoreText) _resultScoreText->SetText("0");
}

void PlaySceneUIController::OnRestartButton() {
    BuildingAudioManager::Play(kButtonSound);
    ClearPlayFlags();
    ControllerManager::ShowForPadControl(true);
    PopupUIController::Ask("Pop_Restart_Title", "Pop_Restart_Text01", "Pop_Restart_Yes", "Pop_Restart_No",
                           VoidCallback::Of(this, &PlaySceneUIController::ConfirmRestart));
}

// Puts the same question as OnRestartButton, with the same callback, but leaves the play flags and
// the pad control as they are.
void PlaySceneUIController::CancelSpecialAdButton() {
    PopupUIController::Ask("Pop_Restart_Title", "Pop_Restart_Text01", "Pop_Restart_Yes", "Pop_Restart_No",
                           VoidCallback::Of(this, &PlaySceneUIController::ConfirmRestart));
}

// Runs only as the popup's callback. It restarts on the selected age rather than on PlayAge(), and
// resets the sort offer's flag before saving so that the new game starts with it unused.
void PlaySceneUIController::ConfirmRestart() {
    GameDataManager* data = Data();
    const int age = data->_playerStat._selectedAgeIndex;
    RebuildBoard(age == Constants::kSpaceAge ? 5 : 4, age);
    if (PlaySceneManager* scene = Scene()) scene->RegenerateGame();
    data->_playerStat._isAdViewSort = false;
    data->SaveData(false);
    SetOnOffAdSortUI(false);
}

}  // namespace skorvel::building2048
