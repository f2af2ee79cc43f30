/*
 * Keeps the player's view of a run in step with the game state and turns popup buttons into the
 * next game step. Hit values come from LevelManager into a countdown held here, which ball hits
 * lower and which is written to the label on the current base. The popups read the score from the
 * game manager and lives, level and best score from PlayerPrefs, then hide themselves and hand
 * control back through ContinueGame or InitiateGame. Objects reach each other through static
 * instances that are tested before use. SetHitCountValues has to run before BallHit or
 * StartHitLabelAnim, which work on the numbers it loads.
 */
#include "games/fireball/HUD_Manager.h"

#include <cmath>

#include "games/fireball/BaseManager.h"
#include "games/fireball/CannonSelectionScreen.h"
#include "games/fireball/ColorManager.h"
#include "games/fireball/FireBallGameManager.h"
#include "games/fireball/FireBallLocalizationManager.h"
#include "games/fireball/Keys.h"
#include "games/fireball/LevelManager.h"
#include "games/fireball/Menu.h"
#include "games/fireball/StackManager.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/core/StaticState.h"
#include "platform/routine/Waits.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/UI.h"
#include "platform/ui/UITweens.h"
#include "shell/ads/AdsAll.h"
#include "shell/ads/MyTipView.h"
#include "shell/ads/StoreLink.h"

namespace skorvel::fireball {

using engine::Ease;
using engine::GameObject;
using engine::PlayerPrefs;
using engine::Vector3;

engine::Ref<HUD_Manager> HUD_Manager::instance;
engine::Ref<CountinueScreen> CountinueScreen::instance;
engine::Ref<LevelClearScreen> LevelClearScreen::instance;

namespace {

// Awake claims a slot only while it is empty, so the slots must be emptied before a new set of
// screens can take them.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    HUD_Manager::instance = nullptr;
    CountinueScreen::instance = nullptr;
    LevelClearScreen::instance = nullptr;
});

constexpr uint8_t kOutlineAlpha = 128;
constexpr engine::Vector3 kPopupPos{0.0f, 80.0f, 0.0f};
constexpr float kFeverPulse = 0.5f;
constexpr float kFeverScale = 1.1f;
// Shared by FillComplete and SetIcons, so an emphasised button ends at the same size whether it
// was animated there or placed there.
constexpr float kLifeEmphasis = 1.3f;

FireBallGameManager* Gm() { return FireBallGameManager::instance.Get(); }
int64_t RunScore() { return Gm() ? Gm()->score : 0; }

void ShowMenu(bool show) {
    if (Menu::instance) Menu::instance->EnableObj(show);
}

void ClearStack() {
    if (StackManager::instance) StackManager::instance->ClearStack();
}

void ShowInterstitial() {
    if (AdsAll::Instance) AdsAll::Instance->ShowInterstitial();
}

// Opening a result screen is also what stores a new best. The record comes first, so a run that
// beats the old best already shows its own score in both labels.
void ShowScoreAndBest(engine::Text* scoreText, engine::Text* bestText) {
    const int64_t best = RecordBestScore(RunScore());
    if (scoreText) scoreText->SetText(engine::Format::Int(RunScore()));
    if (bestText) bestText->SetText(Localized("BEST") + " : " + engine::Format::Int(best));
}

}  // namespace

int64_t RecordBestScore(int64_t score) {
    int64_t best = 0;
    // A failed parse must not leave a partial value behind, so best is set back to 0 explicitly.
    if (!engine::Format::TryParseLong(PlayerPrefs::GetString(keys::BestScore, "0"), best)) best = 0;
    // With "120" stored, a score of 95 returns 120 and writes nothing, while 150 is written and
    // returned. Equality also writes, so a score of 0 replaces unreadable text with "0".
    if (score >= best) {
        best = score;
        PlayerPrefs::SetString(keys::BestScore, engine::Format::Int(score));
    }
    return best;
}

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    // find matches an empty string at every position, so the loop below would not end.
    if (what.empty()) return text;
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not replaced again: "10" becoming "110" is changed once.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// --- TextOutline -----------------------------------------------------------------------------

void TextOutline::SetColor(engine::Color color) {
    if (shadow) shadow->SetColor(color);
}

// Runs after the frame's updates, so the shadow picks up text and fades set in the same frame.
// Alpha is only ever lowered: an outline at about 0.5 stays there while the label fades from 1 to
// 0.5, then follows it down to 0. Bringing the outline back takes a new SetColor.
void TextOutline::LateUpdate() {
    if (!source || !shadow) return;
    if (shadow->text() != source->text()) shadow->SetText(source->text());
    engine::Color c = shadow->color();
    const float alpha = source->color().a;
    if (c.a > alpha) {
        c.a = alpha;
        shadow->SetColor(c);
    }
}

// --- HUD -------------------------------------------------------------------------------------

void HUD_Manager::Awake() {
    if (!instance) instance = this;
}

void HUD_Manager::Start() {
    if (FireBallBarObj) {
        // Both ends of the bar's slide are computed from this position, so it has to be taken
        // before SetFireBallBarObj first moves the bar.
        DefaultPosFireBallBtn = FireBallBarObj->transform().localPosition();
        FireBallBarObj->SetActive(false);
    }
    if (FeverText) FeverText->gameObject().SetActive(false);
}

void HUD_Manager::EnableScreen(bool isEnable) { gameObject().SetActive(isEnable); }

// Lays the dots out as a row centred on x = 0, one for each sub-level, and resets the hit labels
// of as many bases. Surplus dots stay active but are parked far to the side.
void HUD_Manager::CreateDots() {
    const int n = LevelManager::instance ? LevelManager::instance->subLevelCount : 0;
    for (size_t i = 0; i < DotsList.size(); ++i) {
        if (!DotsList[i]) continue;
        engine::Transform& dot = DotsList[i]->transform();
        float x = kParkedDotX;
        if (static_cast<int>(i) < n) {
            // The integer half of n sets the left end. Five dots give -30, -15, 0, 15, 30. Four
            // would start at -30 too, so the half step below shifts them to -22.5, -7.5, 7.5,
            // 22.5.
            x = -kDotSpacing * static_cast<float>(n / 2) + kDotSpacing * static_cast<float>(i);
            if (n % 2 == 0) x += kDotSpacing / 2.0f;
        }
        dot.SetLocalPosition({x, 0.0f, 0.0f});
    }
    if (BaseManager* bases = BaseManager::instance.Get())
        for (int i = 0; i < n && i < static_cast<int>(bases->BaseArray.size()); ++i)
            if (Base* base = bases->BaseArray[static_cast<size_t>(i)].Get(); base && base->HitText)
                base->HitText->SetText("0");
    UpdateGemText();
}

// Loads the counts for the current pattern and repaints the dots: those up to and including the
// current one get the full UI colour, later ones the same colour at reduced alpha.
void HUD_Manager::SetHitCountValues() {
    LevelManager* levels = LevelManager::instance.Get();
    if (!levels) return;
    const int c = levels->currentPatternNo;
    engine::Color32 color = ColorManager::instance ? ColorManager::instance->CurrentColorObj.UIColor1
                                                   : engine::Color32(255, 255, 255, 255);
    for (size_t i = 0; i < DotsList.size(); ++i) {
        if (!DotsList[i]) continue;
        engine::Color32 dot = color;
        if (static_cast<int>(i) > c) dot.a = kLaterDotAlpha;
        if (auto* image = DotsList[i]->GetComponent<engine::Image>()) image->SetColor(dot);
    }
    // The total includes the reward hits. With 20 normal and 5 reward hits, hitCount starts at 25
    // and rewardHitCount at 5, so BallHit stops the rings after 20 single hits.
    hitCount = levels->HitValuesArray.at(static_cast<size_t>(c)) + levels->RewardHitValuesArray.at(static_cast<size_t>(c));
    rewardHitCount = levels->RewardHitValuesArray.at(static_cast<size_t>(c));
    if (LevelNumberText) LevelNumberText->SetText(Localized("LEVEL") + " " + std::to_string(keys::StoredLevel()));
}

void HUD_Manager::BallHit(int _decreaseNumber) {
    hitCount -= _decreaseNumber;
    UpdateHitText();
    // What is left at this point is exactly the reward part of the pattern, which is played
    // without the rings.
    if (hitCount == rewardHitCount && Gm()) Gm()->StopRings();
}

// Looks the base up on each call, so a running count-up writes to whichever base is current at
// that step.
void HUD_Manager::SetHitLabel(int value) {
    if (BaseManager::instance)
        if (Base* base = BaseManager::instance->CurrentBase(); base && base->HitText)
            base->HitText->SetText(std::to_string(value));
}

void HUD_Manager::UpdateHitText() {
    // A hit shows the exact count, so the count-up stops there.
    StopRoutine("HitLabel");
    SetHitLabel(hitCount);
}

void HUD_Manager::UpdateScoreText() {
    if (scoreText) scoreText->SetText(engine::Format::Int(RunScore()));
}

void HUD_Manager::UpdateGemText() {
    if (gemText) gemText->SetText(std::to_string(keys::Gems()));
}

// Counts the label up from 0 to hitCount as it stands at the call. A count-up still running is
// stopped first, because both would share hitAnimCounter.
void HUD_Manager::StartHitLabelAnim(int) {
    finalHitNum = hitCount;
    hitAnimCounter = 0;
    StopRoutine("HitLabel");
    // The lambda captures nothing and takes self as a parameter, because the coroutine frame keeps
    // its parameters, while captures would live in a lambda object that is gone once this method
    // returns.
    auto countUp = [](HUD_Manager* self) -> engine::Routine {
        while (true) {
            self->SetHitLabel(self->hitAnimCounter);
            // Testing before the wait keeps a target of 0 from reaching the division below: it
            // shows "0" and ends.
            if (self->hitAnimCounter >= self->finalHitNum) break;
            ++self->hitAnimCounter;
            // The whole count takes about kCountUpTime whatever the target: 25 hits step every
            // 0.08 s, 100 hits every 0.02 s.
            co_await engine::WaitForSeconds(kCountUpTime / static_cast<float>(self->finalHitNum));
        }
    };
    if (gameObject().activeInHierarchy()) StartRoutine("HitLabel", countUp(this));
}

void HUD_Manager::SetFireBallBarObj(bool isEnable) {
    if (!FireBallBarObj) return;
    engine::Transform& bar = FireBallBarObj->transform();
    // A slide still under way would go on moving the bar against the new one. Each direction then
    // starts from its own fixed end, so an interrupted slide leaves no offset.
    engine::Tweens::Kill(&bar);
    const Vector3 out = DefaultPosFireBallBtn + Vector3(kBarSlide, 0.0f, 0.0f);
    if (isEnable) {
        FireBallBarObj->SetActive(true);
        bar.SetLocalPosition(DefaultPosFireBallBtn);
        engine::LocalMoveTween(bar, out, kBarSlideTime).SetEase(Ease::InOutSine);
    } else {
        bar.SetLocalPosition(out);
        // The completion holds a reference to the bar rather than the HUD and checks it, as the
        // slide may outlast either. Hiding waits for the end so that the slide back stays visible.
        engine::Ref<GameObject> obj = FireBallBarObj;
        engine::LocalMoveTween(bar, DefaultPosFireBallBtn, kBarSlideTime).SetEase(Ease::InOutSine).OnComplete([obj] {
            if (obj) obj->SetActive(false);
        });
    }
}

// Spawns the popup at a fixed spot under the HUD, whatever position is passed. No reference is
// kept, since NearMissEffect destroys the popup after its fade.
void HUD_Manager::GenerateNearMissObj(engine::Vector3, int _score) {
    if (!nearMissTemplate) return;
    GameObject* popup = engine::Instantiate(*nearMissTemplate, &transform());
    popup->SetActive(true);
    popup->transform().SetLocalPosition(kPopupPos);
    popup->transform().SetLocalScale(Vector3::one());
    if (auto* effect = popup->GetComponent<NearMissEffect>()) effect->SetText(_score);
}

void HUD_Manager::ActivateFeverText(bool isEnable) {
    if (!FeverText) return;
    // Both tweens loop without end, so they have to be killed by hand. Otherwise a second
    // activation would stack new loops on the old ones, and a hidden banner would still be
    // animated.
    _feverColor.Kill();
    _feverScale.Kill();
    if (!isEnable) {
        FeverText->gameObject().SetActive(false);
        return;
    }
    FeverText->SetColor(FeverTextStartColor);
    _feverColor = engine::ColorTween(*FeverText, FeverTextEndColor, kFeverPulse).SetLoops(-1, engine::LoopType::Yoyo);
    engine::Transform& banner = FeverText->transform();
    // A killed pulse can stop at any size, so the scale goes back to 1 before the next one starts
    // from it.
    banner.SetLocalScale(Vector3::one());
    _feverScale = engine::ScaleTween(banner, kFeverScale, kFeverPulse).SetEase(FeverAnimCurve).SetLoops(-1);
    FeverText->gameObject().SetActive(true);
}

// Sets the labels and starts the popup's whole life: it rises for 1.5 s while the fade waits 1 s
// and runs 0.5 s, so both end together.
void NearMissEffect::SetText(int _score) {
    if (scoreText) scoreText->SetText("+" + std::to_string(_score));
    engine::Color32 outline = ColorManager::instance ? ColorManager::instance->CurrentColorObj.PillarColor
                                                     : engine::Color32(0, 0, 0, 255);
    // The outline starts at about half alpha, so TextOutline leaves it alone until the label's
    // fade drops below that.
    outline.a = kOutlineAlpha;
    for (engine::Text* label : {text.Get(), scoreText.Get()})
        if (label) label->SetColor(engine::Color::white());
    for (TextOutline* o : {textOutline.Get(), scoreTextOutline.Get()})
        if (o) o->SetColor(outline);
    engine::Ref<GameObject> self = &gameObject();
    if (scoreText) engine::FadeTween(*scoreText, 0.0f, kFade).SetDelay(kWait).SetEase(Ease::OutCubic);
    if (text) {
        // This fade also carries the clean-up, and the popup object goes when it completes. The
        // captured reference is checked in case the object went earlier.
        engine::FadeTween(*text, 0.0f, kFade).SetDelay(kWait).SetEase(Ease::OutCubic).OnComplete([self] {
            if (self) engine::Object::Destroy(self.Get());
        });
        engine::Transform& t = text->transform();
        engine::LocalMoveTween(t, t.localPosition() + Vector3(0.0f, kRise, 0.0f), kRiseTime).SetEase(Ease::OutCubic);
    }
}

// --- continue popup --------------------------------------------------------------------------

void CountinueScreen::Awake() {
    if (!instance) instance = this;
}

void CountinueScreen::Start() { gameObject().SetActive(false); }

// Any earlier countdown is killed first, so closing the popup cannot trigger FillComplete later
// and reopening starts from a full circle.
void CountinueScreen::EnablePopup(bool isEnable) {
    _countdown.Kill();
    gameObject().SetActive(isEnable);
    if (!isEnable) return;
    if (HeartText) HeartText->SetText(std::to_string(PlayerPrefs::GetInt(keys::Lives, 0)));
    if (CircleFill) {
        CircleFill->SetFillAmount(1.0f);
        engine::Ref<CountinueScreen> self = this;
        _countdown = engine::FillAmountTween(*CircleFill, 0.0f, kCountdown).SetEase(Ease::Linear).OnComplete([self] {
            if (self) self->FillComplete();
        });
    }
    // Comes after the countdown is created, because FillComplete kills it. With no video and at
    // least one life, the life button is emphasised at once instead of after 4 s. Without a life
    // the countdown simply runs on.
    if (!(AdsAll::Instance && AdsAll::Instance->CheckVideoAvailable())) FillComplete();
    ShowScoreAndBest(scoreText.Get(), BestScoreText.Get());
}

// Moves the offer from the video to the life button: the first shrinks to nothing, the second
// slides to the centre and grows. With no lives it returns early and the video button stays.
void CountinueScreen::FillComplete() {
    if (PlayerPrefs::GetInt(keys::Lives, 0) <= 0) return;
    _countdown.Kill();
    if (VideoAdObj) engine::ScaleTween(VideoAdObj->transform(), 0.0f, kEmphasis);
    if (LivesObj) {
        engine::Transform& life = LivesObj->transform();
        engine::LocalMoveXTween(life, 0.0f, kEmphasis);
        engine::ScaleTween(life, {kLifeEmphasis, kLifeEmphasis, 1.0f}, kEmphasis);
    }
}

// Showing the video does not resume the run by itself. That happens in RewardBallFire, which
// AdShowSuccess calls on success.
void CountinueScreen::CountinueBtnClick() {
    if (AdsAll::Instance && AdsAll::Instance->CheckVideoAvailable()) {
        AdsAll::Instance->ShowVideo();
    } else {
        MyTipView::ShowTips(kNoVideo);
    }
}

void CountinueScreen::RewardBallFire() {
    EnablePopup(false);
    if (Gm()) Gm()->ContinueGame();
}

void CountinueScreen::CountinueLivesBtnClick() {
    // SetIcons shows BuyObj when there are no lives, so a click in that state spends nothing.
    if (BuyObj && BuyObj->activeSelf()) return;
    // Without a life there is nothing to spend: the video button stays the way on.
    const int lives = PlayerPrefs::GetInt(keys::Lives, 0);
    if (lives <= 0) return;
    // The life is paid before the game resumes: from 3 lives, 2 are stored and shown, then
    // ContinueGame runs.
    PlayerPrefs::SetInt(keys::Lives, lives - 1);
    if (HeartText) HeartText->SetText(std::to_string(lives - 1));
    EnablePopup(false);
    if (Gm()) Gm()->ContinueGame();
}

// Gives up the run. The score can be zeroed here because opening the popup has already recorded it
// as a possible best. The stack is cleared before InitiateGame, as in the level-clear exits.
void CountinueScreen::CloseBtn() {
    EnablePopup(false);
    if (Gm()) Gm()->score = 0;
    ClearStack();
    if (Gm()) Gm()->InitiateGame();
    ShowMenu(true);
    ShowInterstitial();
}

// A failed ad ends the run just as closing the popup does, score included.
void CountinueScreen::AdShowSuccess(bool _isSuccess) {
    if (_isSuccess) {
        RewardBallFire();
    } else {
        CloseBtn();
    }
}

// With false it only refreshes the buy or use choice and the heart count. With true it also
// restores the button layout, undoing what FillComplete animated.
void CountinueScreen::SetIcons(bool _isFromEnable) {
    const int lives = PlayerPrefs::GetInt(keys::Lives, 0);
    if (BuyObj) BuyObj->SetActive(lives <= 0);
    if (UseLivesObj) UseLivesObj->SetActive(lives > 0);
    if (lives > 0 && HeartText) HeartText->SetText(std::to_string(lives));
    if (!_isFromEnable) return;
    if (VideoAdObj) {
        // A tween still running would overwrite the scale and position set below.
        engine::Tweens::Kill(&VideoAdObj->transform());
        VideoAdObj->transform().SetLocalScale(Vector3::one());
    }
    if (LivesObj) engine::Tweens::Kill(&LivesObj->transform());
    if (lives <= 0) {
        if (VideoAdObj) {
            VideoAdObj->SetActive(true);
            // Without lives the video is the only offer, so it is centred at its own height and
            // enlarged.
            VideoAdObj->transform().SetLocalPosition({0.0f, VideoAdObj->transform().localPosition().y, 0.0f});
            VideoAdObj->transform().SetLocalScale({kLifeEmphasis, kLifeEmphasis, 1.0f});
        }
        if (LivesObj) LivesObj->SetActive(false);
    } else {
        if (VideoAdObj) {
            VideoAdObj->SetActive(true);
            // With lives the two buttons sit mirrored at x = -62 and x = 62, until FillComplete
            // brings the life button to 0.
            VideoAdObj->transform().SetLocalPosition({-62.0f, -10.0f, 0.0f});
        }
        if (LivesObj) {
            LivesObj->SetActive(true);
            LivesObj->transform().SetLocalPosition({62.0f, -10.0f, 0.0f});
            LivesObj->transform().SetLocalScale(Vector3::one());
        }
    }
}

// --- level clear -----------------------------------------------------------------------------

void LevelClearScreen::Awake() {
    if (!instance) instance = this;
}

void LevelClearScreen::Start() {
    gameObject().SetActive(false);
    if (RateBtn) RateBtn->SetActive(true);
    if (LeaderboardBtn) LeaderboardBtn->SetActive(false);
}

// On level 7 the "10" in the localised text becomes "7". A text without the placeholder is shown
// unchanged.
void LevelClearScreen::EnableObj(bool isEnable) {
    gameObject().SetActive(isEnable);
    if (!isEnable) return;
    if (LevelClearText)
        LevelClearText->SetText(
            ReplaceAll(Localized("LEVELCLEARED"), kLevelPlaceholder, std::to_string(keys::StoredLevel())));
    ShowScoreAndBest(scoreText.Get(), BestScoreText.Get());
}

// Unlike CloseBtn this leaves the score alone, so it carries on into the next level.
// isLevelCleared is set before InitiateGame runs, and the screens are switched before it too.
void LevelClearScreen::NextLevelBtn() {
    FireBallGameManager* gm = Gm();
    if (gm) gm->isLevelCleared = true;
    EnableObj(false);
    ClearStack();
    ShowInterstitial();
    if (gm && !gm->isV112_NewSkins) {
        if (gm->isV112_MapScreen_AsMainMenu) {
            ShowMenu(false);
            if (HUD_Manager::instance) HUD_Manager::instance->EnableScreen(false);
        } else {
            ShowMenu(true);
        }
    } else if (gm && keys::StoredLevel() == 2 && Menu::instance) {
        // Reached with the new-skins variant on and only when the stored level is 2. At other
        // levels that variant goes straight to InitiateGame with no screen in between.
        Menu::instance->BallSkinBtn();
    }
    if (gm) gm->InitiateGame();
}

// Leaves without setting isLevelCleared and without an ad, which sets it apart from NextLevelBtn.
void LevelClearScreen::MainMenuBtn() {
    EnableObj(false);
    ClearStack();
    if (Gm()) Gm()->InitiateGame();
    ShowMenu(true);
}

void LevelClearScreen::RateBtnClick() { engine::Application::OpenURL(AppDetailsUrl()); }

}  // namespace skorvel::fireball
