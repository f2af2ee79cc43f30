// The end of a run: the fall after a miss, the stage celebration, the revive offer paid with a
// rewarded video, the best score and the game-over screen with its panels.
#include <algorithm>

#include "games/zib/CustomButton.h"
#include "games/zib/CustomSoundManager.h"
#include "games/zib/CustomTimer.h"
#include "games/zib/GameScript.h"
#include "games/zib/Hierarchy.h"
#include "games/zib/ShopController.h"
#include "games/zib/Widgets.h"
#include "games/zib/ZibKeys.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/core/Random.h"
#include "platform/math/Color.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITweens.h"
#include "shell/ads/AdsAll.h"
#include "shell/ads/MyAds.h"
#include "shell/ads/MyTipView.h"

namespace skorvel::zib {

using engine::Color;
using engine::Ease;
using engine::LoopType;
using engine::Transform;
using engine::Vector3;

namespace {

// Eight legs of a quarter second last exactly kCelebrationSeconds, so the last landing meets the
// end of the sideways travel. Change these values together.
constexpr float kBounceLeg = 0.25f;
constexpr int kBounceLegs = 8;
constexpr float kBounceTop = 4.0f;
constexpr float kCelebrationSeconds = 2.0f;
// Mixed meaning: x is added to the camera holder's position, y is the height it moves to, and z is
// not read because the tile's z is used instead.
constexpr Vector3 kCelebrationCamera{3.0f, -2.25f, 0.0f};
constexpr float kFallBack = 5.0f;
constexpr float kFallTo = -30.0f;
constexpr float kFallSeconds = 0.7f;
constexpr float kMissTilt = -20.0f;
constexpr float kMissTiltSeconds = 0.5f;
constexpr float kBestOpenSeconds = 0.3f;
constexpr float kSkipDelay = 2.0f;
constexpr float kSkipGrowSeconds = 0.5f;
constexpr float kOfferGrowSeconds = 1.0f;
constexpr float kOfferShrinkSeconds = 0.2f;
// An even number of yoyo legs brings the accept button back to its normal size at the end.
constexpr int kCountSteps = 10;
constexpr float kCountStepSeconds = 1.0f;
constexpr float kCountPulse = 1.1f;
constexpr float kProgressLighter = 0.2f;
constexpr float kShadowDarker = 0.4f;
constexpr float kReviveSeconds = 0.5f;
constexpr float kReviveForward = 6.0f;
constexpr float kReviveCameraBehind = 2.5f;
constexpr float kReviveTileScale = 10.0f;
constexpr float kGameOverDelay = 0.2f;
constexpr float kNewScoreDelay = 0.3f;
constexpr float kPanelSlotTop = 120.0f;
constexpr float kPanelSlotStep = 120.0f;
constexpr int kPanelSlots = 3;
constexpr float kPanelDelay = 0.3f;
constexpr float kPanelStagger = 0.15f;
constexpr const char* kNoVideo = "No Video Available!, try again after 7s";
constexpr const char* kNewScore = "New Score";

void ShowCrown(engine::Text& best, bool shown) {
    if (Transform* crown = best.transform().Find("crown")) crown->gameObject().SetActive(shown);
}

// Shifts only the brightness, keeping hue and saturation. The clamp holds it in range: 0.9 raised
// by 0.2 gives 1.0, and 0.3 lowered by 0.4 gives 0.
Color Hsv(Color base, float valueShift) {
    float h = 0.0f, s = 0.0f, v = 0.0f;
    Color::RGBToHSV(base, h, s, v);
    return Color::HSVToRGB(h, s, std::clamp(v + valueShift, 0.0f, 1.0f));
}

}  // namespace

// Ends the run in one of two ways: a finished stage in LEVELS gets the celebration and then goes
// on to FinishGameConfirmed, and everything else falls and gets the revive offer. gameOver is set
// before the ball is checked, so the run is over even when there is no ball to animate.
void GameScript::FinishGame() {
    Transform* b = ballTransform.Get();
    if (b) engine::KillTweens(*b);
    gameOver = true;
    if (!b) return;
    Transform* target = shadowTargetTile.Get();
    // Without a target tile, the ball's own position stands in, and the celebration then ends
    // around where the ball already is.
    const Vector3 tileAt = target ? target->position() : b->position();

    if (gameMode == GameMode::LEVELS && stageComplete) {
        // Completion of this tween is what calls FinishGameConfirmed for a finished stage; the
        // other celebration tweens carry no callback. The landing sound plays on even steps only,
        // so on half of the legs.
        engine::MoveYTween(*b, kBounceTop, kBounceLeg)
            .SetLoops(kBounceLegs, LoopType::Yoyo)
            .SetEase(Ease::OutQuad)
            .OnStepComplete([this](int legs) {
                if (legs % 2 == 0) Play(CustomSoundEntry::ZIB);
            })
            .OnComplete([this] { FinishGameConfirmed(); });
        const float landX = tileAt.x + defaultBallPos.x;
        engine::MoveXTween(*b, landX, kCelebrationSeconds);
        engine::MoveZTween(*b, tileAt.z, kCelebrationSeconds);
        if (Transform* shadow = ballShadowTransform.Get()) {
            engine::KillTweens(*shadow);
            shadow->SetPosition({b->position().x, 0.3f, b->position().z});
            engine::MoveXTween(*shadow, landX, kCelebrationSeconds);
            engine::MoveZTween(*shadow, tileAt.z, kCelebrationSeconds);
            // Uses the same leg length and count as the ball's bounce, so the shadow shrinks as
            // the ball rises and grows back as it falls.
            engine::ScaleTween(*shadow, 0.0f, kBounceLeg).SetLoops(kBounceLegs, LoopType::Yoyo);
        }
        // Saved before the celebration has played out, so leaving during it does not lose the
        // stage.
        engine::PlayerPrefs::SetInt(keys::kStage, stage() + 1);
        if (Transform* holder = camHolderTransform.Get()) {
            engine::KillTweens(*holder);
            const Vector3 at = holder->position();
            engine::MoveTween(*holder, {at.x + kCelebrationCamera.x, kCelebrationCamera.y, tileAt.z}, kCelebrationSeconds)
                .SetEase(Ease::OutCubic);
        }
        Play(CustomSoundEntry::STAGE_COMPLETE);
        if (engine::ParticleSystem* p = stageFinishedParticles.Get()) p->Play();
        return;
    }

    // Reached after a miss, and in ENDLESS at any end of a run.
    comboCounter = 0;
    tileSizeMaxed = false;
    // The best is kept at once: a player who leaves during the revive offer keeps it.
    if (gameMode == GameMode::ENDLESS && score > bestScore) {
        bestScore = score;
        engine::PlayerPrefs::SetInt(keys::kBestScore, bestScore);
    }
    const Vector3 at = b->position();
    engine::MoveTween(*b, {at.x - kFallBack, kFallTo, at.z}, kFallSeconds).SetEase(Ease::OutSine);
    Play(CustomSoundEntry::FAIL);
    if (Transform* shadow = ballShadowTransform.Get()) shadow->gameObject().SetActive(false);
    if (Transform* holder = camHolderTransform.Get()) {
        // Any camera movement still under way is stopped first, so that it does not compete with
        // the tilt.
        engine::KillTweens(*holder);
        engine::RotateTween(*holder, {0.0f, 0.0f, kMissTilt}, kMissTiltSeconds).SetEase(Ease::OutCubic);
    }
    if (engine::Text* best = gameplayBestCounter.Get()) {
        best->SetText(std::to_string(bestScore));
        ShowCrown(*best, true);
        best->gameObject().SetActive(true);
        // HideRevive may have left a closing tween on this label, which would hide it again on
        // completion. The height then starts at zero so that the label unfolds.
        engine::KillTweens(best->transform());
        Transform& t = best->transform();
        t.SetLocalScale({1.0f, 0.0f, 1.0f});
        engine::ScaleYTween(t, 1.0f, kBestOpenSeconds).SetEase(Ease::OutExpo);
    }
    SuggestRevive();
}

// Opens the offer in stages: the container grows for one second, then the accept button starts to
// react and pulse, and the skip button begins to grow only after two seconds.
void GameScript::SuggestRevive() {
    engine::GameObject* offer = reviveContainer.Get();
    if (!offer) return;
    offer->SetActive(true);
    if (engine::GameObject* skip = reviveSkipButton.Get()) {
        engine::KillTweens(*skip);
        skip->transform().SetLocalScale(Vector3::zero());
        engine::ScaleTween(skip->transform(), 1.0f, kSkipGrowSeconds).SetDelay(kSkipDelay).SetEase(Ease::OutCubic);
    }
    engine::KillTweens(*offer);
    offer->transform().SetLocalScale(Vector3::zero());
    engine::Button* accept = reviveAcceptButton.Get();
    if (engine::Image* progress = reviveAcceptProgress.Get()) {
        progress->SetFillAmount(1.0f);
        const Color track = tilesMaterial ? tilesMaterial->color() : Color::white();
        // The progress image takes a lighter shade of the current tile colour and its shadow a
        // darker one, with white as the base when there is no tile material.
        progress->SetColor(Hsv(track, kProgressLighter));
        if (auto* shadow = progress->GetComponent<ShadowEffect>()) shadow->SetEffectColor(Hsv(track, -kShadowDarker));
    }
    if (accept) {
        // HideRevive can stop the pulse halfway, so the size is put back to one before a new
        // offer. The button stays disabled until the container has finished growing.
        engine::KillTweens(accept->transform());
        accept->transform().SetLocalScale(Vector3::one());
        accept->SetInteractable(false);
    }
    engine::ScaleTween(offer->transform(), 1.0f, kOfferGrowSeconds).SetEase(Ease::OutCubic).OnComplete([this] {
        if (engine::Button* a = reviveAcceptButton.Get()) a->SetInteractable(true);
        CountDownRevive();
    });
}

void GameScript::CountDownRevive() {
    engine::Button* accept = reviveAcceptButton.Get();
    if (!accept) return;
    // Ten one-second beats; the clock ticks higher on every other one. The offer stays after.
    engine::ScaleTween(accept->transform(), kCountPulse, kCountStepSeconds)
        .SetLoops(kCountSteps, LoopType::Yoyo)
        .SetEase(Ease::InCubic)
        .OnStepComplete([this](int step) {
            // The integer division raises the pitch by 0.05 per tick: step 1 gives 1.05, step 3
            // gives 1.10 and step 9 gives 1.25.
            if (step % 2 == 1) Play(CustomSoundEntry::CLOCK, 1.0f + 0.05f * static_cast<float>((step + 1) / 2));
        });
}

// Grants nothing itself; the reward is handed out in OnVideoCompleted. Without a video only the
// tip appears, and the panel that asked stays open.
void GameScript::StartVideo() {
    AdsAll* ads = AdsAll::Instance.Get();
    if (ads && ads->CheckVideoAvailable()) {
        ads->ShowVideo();
    } else {
        MyTipView::ShowTips(kNoVideo);
    }
}

// Closes the offer for both outcomes. On failure or a skip the run goes on to its confirmed end;
// on success only the best score label folds away, and the caller does the rest.
void GameScript::HideRevive(bool success) {
    if (engine::Button* accept = reviveAcceptButton.Get()) {
        // Stops the pulse and refuses further presses while the offer shrinks.
        engine::KillTweens(accept->transform());
        accept->SetInteractable(false);
    }
    if (engine::GameObject* offer = reviveContainer.Get()) {
        // The growing tween may still be running, and its completion would enable the accept
        // button and start the countdown on an offer that is closing.
        engine::KillTweens(*offer);
        engine::GameObject* o = offer;
        engine::ScaleTween(offer->transform(), 0.0f, kOfferShrinkSeconds).SetEase(Ease::OutCubic).OnComplete([o] {
            o->SetActive(false);
        });
    }
    if (!success) {
        FinishGameConfirmed();
        return;
    }
    if (engine::Text* best = gameplayBestCounter.Get()) {
        engine::Text* b = best;
        engine::ScaleYTween(best->transform(), 0.0f, kBestOpenSeconds).SetEase(Ease::InExpo).OnComplete([b] {
            b->gameObject().SetActive(false);
        });
    }
}

// Puts the ball, shadow, camera and tiles back on the centre line within half a second, then waits
// for a tap. gameOver stays true throughout and is cleared in StartGameFromRevive.
void GameScript::Revive() {
    HideRevive(true);
    Transform* b = ballTransform.Get();
    if (!b) return;
    // The fall, the camera tilt and tile movement may still be running and would pull against the
    // new tweens on the same transforms.
    engine::KillTweens(*b);
    if (Transform* holder = camHolderTransform.Get()) engine::KillTweens(*holder);
    if (Transform* shadow = ballShadowTransform.Get()) engine::KillTweens(*shadow);
    if (Transform* target = shadowTargetTile.Get()) engine::KillTweens(*target);

    // Measured from where the ball is now. A completed fall took it 5 back, so 6 forward lands it
    // 1 past the miss: from 50 it fell to 45, is revived at 51, and the camera goes to 48.5.
    const float x = b->position().x + kReviveForward;
    engine::MoveTween(*b, {x, defaultBallPos.y, 0.0f}, kReviveSeconds).SetEase(Ease::OutCubic);
    if (Transform* shadow = ballShadowTransform.Get()) {
        shadow->gameObject().SetActive(true);
        // The shadow was hidden in FinishGame. It is placed at the landing point at once and grows
        // there while the ball is still on its way.
        shadow->SetLocalScale(Vector3::zero());
        shadow->SetPosition({x, 0.3f, 0.0f});
        engine::ScaleTween(*shadow, Vector3(2.0f, 2.0f, 1.0f), kReviveSeconds).SetEase(Ease::OutCubic);
    }
    if (Transform* holder = camHolderTransform.Get()) {
        // Undoes the tilt that FinishGame gave the camera holder.
        engine::RotateTween(*holder, Vector3::zero(), kReviveSeconds).SetEase(Ease::OutCubic);
        engine::MoveZTween(*holder, 0.0f, kReviveSeconds).SetEase(Ease::OutCubic);
        engine::MoveXTween(*holder, x - kReviveCameraBehind, kReviveSeconds).SetEase(Ease::OutCubic);
    }
    for (const auto& each : tilesPool)
        if (Transform* tile = each.Get()) {
            // Each tile is brought to z 0, the line the ball returns to, after its own movement
            // has been stopped.
            engine::KillTweens(*tile);
            engine::MoveZTween(*tile, 0.0f, kReviveSeconds).SetEase(Ease::OutCubic);
        }
    // Waits for as long as the moves above take, so the tap prompt comes up once everything is in
    // place.
    After(kReviveSeconds, [this] {
        targetX = 0.0f;
        InitTapToPlay();
    });
    scaleMultipler = kReviveTileScale;
    MakeTilesFlush();
    comboCounter = 0;
    tileSizeMaxed = false;
    // Rubies are hidden rather than moved to the centre line with the tiles, while a visible bonus
    // letter slides there with them.
    for (const auto& each : rubiesPool)
        if (Transform* ruby = each.Get()) ruby->gameObject().SetActive(false);
    if (engine::GameObject* letter = bonusWordLetter.Get(); letter && letter->activeSelf())
        engine::MoveZTween(letter->transform(), 0.0f, kReviveSeconds).SetEase(Ease::OutCubic);
}

void GameScript::StartGameFromRevive() {
    ResetTapToPlay();
    // Starting from the pointer's present position makes the first movement measured from lastX
    // begin at zero instead of jumping.
    lastX = engine::Input::mousePosition().x;
    mouseDown = true;
    gameOver = false;
    CheckGround(false);
}

void GameScript::FinishGameConfirmed() {
    // Compared with the best at the start of the run, because FinishGame has already raised
    // bestScore. With an old best of 40 and a score of 55, bestScore is 55 by now and a comparison
    // with it would find no record. The result is captured by value for the delayed call.
    const bool newBest = gameMode == GameMode::ENDLESS && score > _bestAtRunStart;
    After(kGameOverDelay, [this, newBest] {
        // Checked when the delay has passed, not when it is set. If the settings are open at that
        // moment, neither the screen nor its panels come up from here.
        if (settingsOpen()) return;
        InitGameOver(false);
        OfferGameOverPanels();
        if (newBest)
            if (engine::GameObject* buttons = gameoverButtons.Get())
                if (engine::Transform* share = buttons->transform().Find("gameover_ShareButton"))
                    SuggestToShare(&share->gameObject());
    });
    // The record label and the palette shuffle below belong to ENDLESS only; the delayed screen
    // above is set up for both modes.
    if (gameMode != GameMode::ENDLESS) return;
    if (newBest) {
        bestScore = std::max(bestScore, score);
        engine::PlayerPrefs::SetInt(keys::kBestScore, bestScore);
        if (engine::Text* best = gameplayBestCounter.Get()) {
            best->SetText(kNewScore);
            // The words say it; the crown beside a number would sit on them.
            ShowCrown(*best, false);
            best->gameObject().SetActive(true);
            // Replaces the opening tween that FinishGame may have left running, so the new words
            // unfold from zero height.
            engine::KillTweens(best->transform());
            best->transform().SetLocalScale({1.0f, 0.0f, 1.0f});
            engine::ScaleYTween(best->transform(), 1.0f, kBestOpenSeconds).SetEase(Ease::OutExpo).SetDelay(kNewScoreDelay);
        }
    }
    // A new palette order for the next run; the first entry (the chosen tile colour) stays first.
    if (colors.size() > 2)
        for (size_t n = colors.size() - 1; n >= 2; --n) {
            // A Fisher-Yates shuffle over the entries from 1 on. With five colours n runs from 4
            // to 2: colors[4] is swapped with one of colors[1] to colors[4], then colors[3] with
            // one of colors[1] to colors[3], and so on. An entry may be swapped with itself, which
            // keeps all orders possible.
            const auto k = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(n)));
            std::swap(colors[1 + n - 1], colors[1 + k]);
        }
}

// The argument is not used. The overlay camera is left out only when a LEVELS run ended with its
// stage complete.
void GameScript::InitGameOver(bool) {
    SetShown(gameoverContainer, true);
    if (MyAds* ads = MyAds::instance.Get()) ads->Show(MyAds::_SHOW_MIDLE_RIGHT);
    if (gameMode == GameMode::ENDLESS || !stageComplete) SetShown(overlayCam, true);
}

// With save set, the panels stay as they are and only the container and the share card are put
// away.
void GameScript::ResetGameOver(bool save) {
    SetShown(gameoverContainer, false);
    if (engine::GameObject* card = sharePic.Get(); card && card->activeSelf()) {
        // The card may be put away in mid-movement, so its tweens are stopped and the moving flag
        // is cleared along with them.
        engine::KillTweens(*card);
        card->SetActive(false);
        _shareMoving = false;
    }
    if (save) return;
    // Any panel that OfferGameOverPanels can show must be in this list, or it would stay visible
    // into the next run.
    for (const auto* panel : {&videoPanel, &giftPanel, &giftReminderPanel, &ballPanel, &ballReminderPanel, &ratePanel,
                              &likePanel, &glombaPanel, &bonusWordPanel})
        SetShown(*panel, false);
}

// The old screen and its panels are put away before the game is reset and the menu comes up. With
// no ads object, the interstitial is simply left out.
void GameScript::Retry() {
    if (AdsAll* ads = AdsAll::Instance.Get()) ads->ShowInterstitial();
    Play(CustomSoundEntry::INTRO);
    ResetGameOver(false);
    ResetGame();
    InitMenu();
}

// Brings the screen up without offering panels, unlike the delayed call in FinishGameConfirmed.
void GameScript::GameOver() {
    if (!settingsOpen()) InitGameOver(false);
}

// A failed video counts as declining the revive. With no offer on screen it changes nothing.
void GameScript::OnVideoFailed() {
    if (IsShown(reviveContainer)) HideRevive(false);
}

// The finished video does not say what it was for, so the reward is chosen by what is on screen:
// the revive offer first, then an open reward, and otherwise the rubies of the video panel.
void GameScript::OnVideoCompleted() {
    if (settingsOpen()) return;
    if (IsShown(reviveContainer)) {
        Revive();
    } else if (IsShown(rewardContainer)) {
        if (IsShown(rewardOneMorePanel)) {
            CloseReward();
            OpenGemsReward(true);
        } else if (IsShown(rewardGetWordNowPanel)) {
            // Ends the wait for the word at once; if the timer was still running, its ready
            // callback fires inside this call.
            if (CustomTimer* t = wordTimer.Get()) t->Reset(0);
            // Cleared before CloseReward so that no listener can run on this closing; WordReady is
            // called directly instead.
            onRewardClosed.Clear();
            CloseReward();
            WordReady();
        }
    } else {
        SetShown(videoPanel, false);
        OpenGemsReward(true);
    }
}

// Up to three panels in slots from the top: the bonus word, the free gift, a ball to buy, rubies
// for a video, and now and then the rate panel. The like and Glomba panels lead nowhere here.
void GameScript::OfferGameOverPanels() {
    // The order of adding is the order of priority, since only the first few entries get a slot.
    std::vector<std::pair<engine::GameObject*, std::function<void()>>> offers;
    auto offer = [&offers](const engine::Ref<engine::GameObject>& panel, std::function<void()> prepare = {}) {
        // A panel that does not exist is left out here and so takes up no slot.
        if (engine::GameObject* p = panel.Get()) offers.emplace_back(p, std::move(prepare));
    };

    const CustomTimer* words = wordTimer.Get();
    // A word in progress or complete gets the normal panel. With no progress and the timer still
    // running, the same panel is offered as a reminder; otherwise the word takes no slot.
    if (BonusWordComplete() || currentBonusWordProgress > 0) {
        offer(bonusWordPanel, [this] { PrepareBonusWordPanelToShow(); });
    } else if (words && !words->Ready()) {
        offer(bonusWordPanel, [this] { MakeBonusWordPanelAReminder(); });
    }
    const CustomTimer* gifts = giftTimer.Get();
    // One of the two gift panels is always put forward, and a missing timer counts as a gift that
    // is ready.
    offer(!gifts || gifts->Ready() ? giftPanel : giftReminderPanel);
    const ShopController* balls = shopBallsController.Get();
    if (balls && balls->HasAvailableLockedItems()) {
        if (rubies >= rubiesPerBall) {
            offer(ballPanel);
        } else {
            offer(ballReminderPanel, [this] {
                if (engine::GameObject* panel = ballReminderPanel.Get())
                    if (engine::Transform* progress = panel->transform().Find("progress"))
                        if (auto* label = progress->gameObject().GetComponent<engine::Text>())
                            label->SetText(std::to_string(rubies) + "/" + std::to_string(rubiesPerBall));
            });
        }
    }
    if (AdsAll* ads = AdsAll::Instance.Get(); ads && ads->CheckVideoAvailable()) offer(videoPanel);
    // With a minimum of 10 attempts and an interval of 5, the panel is due at 10, 15, 20 and so
    // on. The test for a positive interval must come before the remainder, which would otherwise
    // divide by zero.
    if (!ratedGame && attempts >= attemptsBeforeRatePanel && ratePanelEvery > 0 && attempts % ratePanelEvery == 0)
        offer(ratePanel);

    // Later offers drop out when the slots are full: with word, gift and ball panels present,
    // neither the video nor the rate panel appears.
    const size_t shown = std::min(offers.size(), static_cast<size_t>(kPanelSlots));
    for (size_t i = 0; i < shown; ++i) {
        auto& [panel, prepare] = offers[i];
        // Run only for panels that got a slot, and before the panel is shown, so that it appears
        // with its content in place.
        if (prepare) prepare();
        // The slots lie at heights 120, 0 and -120, and the panels follow one another at 0.3, 0.45
        // and 0.6 seconds.
        ShowPanel(*panel, kPanelSlotTop - kPanelSlotStep * static_cast<float>(i),
                  kPanelDelay + kPanelStagger * static_cast<float>(i));
    }
}

}  // namespace skorvel::zib
