// The meta-game around the runs: the reward screen's gift box, free gifts on growing waits, rubies
// for videos, a random ball bought with rubies, and bonus words collected letter by letter.
#include <algorithm>
#include <cmath>

#include "games/zib/CustomButton.h"
#include "games/zib/CustomLocalizer.h"
#include "games/zib/CustomSoundManager.h"
#include "games/zib/CustomTimer.h"
#include "games/zib/GameScript.h"
#include "games/zib/Hierarchy.h"
#include "games/zib/ShopController.h"
#include "games/zib/Widgets.h"
#include "games/zib/ZibKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/TextCase.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITweens.h"

namespace skorvel::zib {

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::PlayerPrefs;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr Vector3 kBoxStart{-5.0f, 16.0f, 0.0f};
constexpr float kBoxStartScale = 5.0f;
constexpr float kBoxOpenScale = 6.0f;
constexpr float kBoxDropSeconds = 1.0f;
constexpr float kBoxGrowSeconds = 0.7f;
// The OutBounce curve touches the ground at 4/11, 8/11, 10/11 and the end of its run. OpenReward
// uses these fractions directly as seconds for the bounce sounds, which matches the fall only
// because kBoxDropSeconds is 1; with any other drop time they would need scaling by it.
constexpr float kBoxBounces[] = {4.0f / 11.0f, 8.0f / 11.0f, 10.0f / 11.0f, 1.0f};
constexpr float kRubiesLandDelay = 0.8f;
constexpr float kRubyParticlesPerRuby = 0.3f;
// The floor holds for small rewards: 20 rubies times 0.3 would give 6 particles, so 15 are
// emitted, while 100 rubies give 30.
constexpr int kMinRubyParticles = 15;
constexpr float kGroupGrowSeconds = 1.0f;
constexpr float kFollowDelay = 2.1f;
constexpr float kGetWordNowY = -20.0f;
constexpr Vector2 kGemsAt{0.0f, 22.0f};
constexpr float kGemsRiseDelay = 1.8f;
constexpr float kGemsRiseGift = 160.0f;
constexpr float kGemsRiseWord = 210.0f;
constexpr float kGemsRiseSeconds = 0.5f;
constexpr float kCloseFrom = -50.0f;
constexpr float kCloseTo = 220.0f;
constexpr float kCloseSeconds = 0.325f;
constexpr float kCloseLateDelay = 5.0f;
constexpr float kReshowWordDelay = 0.2f;
constexpr float kVideoHintDelay = 0.3f;
constexpr float kNotificationDelay = 1.2f;
constexpr Color kBoxGrey{0.29803923f, 76.0f / 255.0f, 76.0f / 255.0f, 1.0f};
constexpr float kPanelOpenSeconds = 0.3f;
constexpr float kPanelButtonDelay = 0.4f;
constexpr float kPanelBarDelay = 0.1f;
constexpr float kPanelBarSeconds = 0.5f;
constexpr float kHighlightFrom = 1.3f;
constexpr float kHighlightSeconds = 0.2f;
constexpr float kFlashPeriod = 0.5f;
// Serves both as the height of the top panel, for a reminder without a rect, and as the step
// between rows in GetVacantPanelPlace.
constexpr float kFirstPanelY = 120.0f;
constexpr Vector2 kWordDone{-105.0f, 1.35f};
constexpr Vector2 kWordCollecting{-78.0f, 1.35f};
constexpr const char* kWordColor = "#AE3D77FF";
constexpr int kReminderMarks = 6;
constexpr Vector2 kWordPunch{15.0f, 0.0f};
constexpr float kWordPunchSeconds = 0.5f;

// Passes null through, so lookups by ChildAt or ChildNamed can be handed straight in and tested
// once.
engine::RectTransform* RectOf(GameObject* go) { return go ? go->GetComponent<engine::RectTransform>() : nullptr; }

// For values from zero up: 20 stays 20, while 21 gives 25 / 5 * 5 = 25.
int RoundUpToFive(int value) { return (value + 4) / 5 * 5; }

}  // namespace

// An empty word counts as complete, because a progress of 0 already reaches its length.
bool GameScript::BonusWordComplete() const {
    return currentBonusWordProgress >= static_cast<int>(currentBonusWord.size());
}

// Sizes a free gift from the balance r, the ball price p and the video payment v. Apart from
// counter 2 it is half the price. At counter 2 it aims to leave the player one video short of a
// ball, within 70 to 120 percent of that half.
int GameScript::GiftAmount(int counter, int r, int p, int v) {
    const int base = p / 2;
    const int lo = engine::Mathf::RoundToInt(static_cast<float>(base) * 0.7f);
    const int hi = engine::Mathf::RoundToInt(static_cast<float>(base) * 1.2f);
    int g = base;
    if (counter == 2) {
        // With p = 100 and v = 20, base is 50, lo 35 and hi 60. A balance of 10 gets 50. A balance
        // of 40 gets min(60, 40) = 40, and 40 + 40 + 20 pays for the ball exactly. A balance of 60
        // would need only 20 but gets lo, 35. From 80 to 99 the gift is 35, and from 100 up it is
        // 35 / 2 = 17, rounded up to 20.
        if (r + v < p) {
            g = r < p - hi - v ? base : std::max(std::min(hi, p - r - v), lo);
        } else if (r < p) {
            g = lo;
        } else {
            g = lo / 2;
        }
    }
    return RoundUpToFive(g);
}

// --- the reward screen -----------------------------------------------------------------------

void GameScript::OpenReward(RewardType type, const std::string& info) {
    if (engine::GameObject* overlay = overlayCam.Get()) overlay->SetActive(true);
    if (receiveRubiesParticles) receiveRubiesParticles->gameObject().SetActive(true);
    if (confettiParticles) confettiParticles->gameObject().SetActive(true);
    if (engine::Image* panel = whitePanel.Get()) panel->gameObject().SetActive(true);
    GameObject* box = rewardBox.Get();
    if (box) {
        box->SetActive(true);
        PaintRewardBox();
        // Tweens left from an earlier reward would go on moving the box after its start pose is
        // set, so they are stopped first.
        engine::KillTweens(*box);
        box->transform().SetLocalPosition(kBoxStart);
        box->transform().SetLocalScale(Vector3::one() * kBoxStartScale);
    }
    Play(CustomSoundEntry::GIFT_OPEN);
    for (float at : kBoxBounces) After(at, [this] { Play(CustomSoundEntry::BUTTON_FEATURE_2); });

    // Remembers which screen to hide now and bring back in CloseReward. The game container is
    // tested last, so it wins if both are shown.
    rewardCallerContainer = nullptr;
    if (IsShown(shopContainer)) rewardCallerContainer = shopContainer;
    if (IsShown(gameContainer)) rewardCallerContainer = gameContainer;
    if (rewardCallerContainer == shopContainer.Get()) {
        shopContainer->SetActive(false);
    } else if (GameObject* caller = rewardCallerContainer.Get()) {
        caller->SetActive(false);
        ResetGameOver(true);
    }

    // Runs when the box animation ends, long after OpenReward has returned. That is why type and
    // info are captured by value: info is a reference parameter and may no longer exist by then.
    auto open = [this, type, info] {
        MakeFlash();
        GameObject* screen = rewardContainer.Get();
        if (!screen) return;
        screen->SetActive(true);
        SetShown(rewardBox.Get(), false);
        if (engine::ParticleSystem* confetti = confettiParticles.Get()) confetti->Play();
        // OpenGemsReward has already moved the counter on when this runs, so oneMore speaks of the
        // gift being opened. It can also come out true for a video or a ball; follow, further
        // down, rules those out.
        const bool oneMore = info != "word" && giftProgressCounter > 0;
        const bool getWordNow = info == "word";
        SetShown(rewardOneMorePanel.Get(), false);
        SetShown(rewardGetWordNowPanel.Get(), false);
        GameObject* gems = ChildNamed(screen, "reward_Gems");
        GameObject* ballGroup = ChildNamed(screen, "reward_Ball");
        GameObject* colorUnlocked = ChildNamed(gems, "ColorUnlocked");
        SetShown(colorUnlocked, false);
        SetShown(ChildNamed(gems, "NextWordTime"), getWordNow);
        GameObject* shown = nullptr;

        if (type == RewardType::BALL) {
            SetShown(gems, false);
            ShopController* balls = shopBallsController.Get();
            // A ball named by the caller takes precedence; an empty info means a random locked
            // one.
            const std::string name = !info.empty() ? info : balls ? balls->GetRandomLocked() : std::string();
            if (!balls || name.empty()) {
                // Nothing left to give: the ball panel is offered only while a locked ball exists.
                engine::Debug::LogWarning("Zib: no ball left for the ball reward");
                // Goes through the normal closing path, so the hidden caller screen comes back and
                // the waiting callbacks still run.
                CloseReward();
                return;
            }
            // Here and in the tile branch, selectedMaterial is read only after Unlock. The preview
            // shows whatever material the controller holds at that moment, so keep this order.
            balls->Unlock(name);
            if (GameObject* title = ChildNamed(ballGroup, "text"))
                if (auto* label = title->GetComponent<engine::Text>())
                    label->SetText(engine::ToUpperInvariant(localizer ? localizer->GetLocalizedString("new_ball")
                                                                      : std::string("new_ball")) + "!");
            if (GameObject* model = ChildNamed(ballGroup, "ball")) {
                model->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
                MaterialSwatch::SetMaterial(*model, balls->selectedMaterial);
            }
            shown = ballGroup;
        } else {
            SetShown(ballGroup, false);
            // The balance before this reward. GiftAmount and the missing sum below both count from
            // it, so it must be read before g is added.
            const int r = rubies;
            int g = 0;
            if (info == "word") {
                wordsCollected += 1;
                PlayerPrefs::SetInt(keys::kWordsCollected, wordsCollected);
                const std::string unlock = CheckTileColorsAvailableToUnlock(colorTilesConfig);
                if (!unlock.empty())
                    if (ShopController* tiles = shopTilesController.Get()) {
                        SetShown(colorUnlocked, true);
                        tiles->Unlock(unlock);
                        if (GameObject* preview = ChildAt(colorUnlocked, {0, 0}))
                            MaterialSwatch::SetMaterial(*preview, tiles->selectedMaterial);
                        suggestToOpenShop = true;
                        suggestToOpenTilesTab = true;
                    }
                g = rubiesPerWord;
                // Runs once, at the next CloseReward. By then BonusWordButtonClick has turned the
                // panel into a reminder, and it slides in again at the height it already has.
                onRewardClosed.Add([this] {
                    if (GameObject* panel = bonusWordPanel.Get())
                        if (auto* rect = panel->GetComponent<engine::RectTransform>())
                            ShowPanel(*panel, rect->anchoredPosition().y, kReshowWordDelay);
                });
            } else if (info == "video") {
                g = rubiesPerVideo;
            } else {
                g = GiftAmount(giftProgressCounter, r, rubiesPerBall, rubiesPerVideo);
                // What is still lacking for a ball after this gift. With a price of 100, a video
                // worth 20, a balance of 40 and a gift of 40, it is 20, so one video closes the
                // gap and its button gets highlighted. A gap of 50 gives no hint, nor does one of
                // zero or less.
                const int missing = rubiesPerBall - r - g;
                if (missing > 0 && missing <= rubiesPerVideo)
                    onRewardClosed.Add([this] {
                        GameObject* panel = videoPanel.Get();
                        // Checked at closing time, since the panel may have been hidden between
                        // opening the gift and closing the reward.
                        if (!panel || !panel->activeSelf()) return;
                        if (GameObject* button = ChildNamed(panel, "Button")) {
                            if (auto* custom = button->GetComponent<CustomButton>()) custom->resetFlash();
                            HighlightButton(*button, kVideoHintDelay, true, true);
                        }
                    });
            }
            if (GameObject* count = ChildNamed(gems, "countField"))
                if (auto* label = count->GetComponent<engine::Text>()) label->SetText("+" + std::to_string(g));
            // The balance is raised and written to PlayerPrefs at once, before the landing
            // animation. The delayed ApplyRuby therefore passes 0: passing g there would pay the
            // reward twice.
            rubies += g;
            PlayerPrefs::SetInt(keys::kRubies, rubies);
            After(kRubiesLandDelay, [this, g] {
                ApplyRuby(0);
                Play(CustomSoundEntry::GEMS);
                if (engine::ParticleSystem* p = receiveRubiesParticles.Get())
                    p->Emit(std::max(static_cast<int>(static_cast<float>(g) * kRubyParticlesPerRuby), kMinRubyParticles));
            });
            shown = gems;
        }

        if (shown) {
            shown->SetActive(true);
            shown->transform().SetLocalScale(Vector3::zero());
            engine::ScaleTween(shown->transform(), 1.0f, kGroupGrowSeconds).SetEase(Ease::OutElastic);
        }
        // A second panel follows a word reward, and a gift once the counter is above zero. Video
        // and ball rewards have none, so their close button needs no long wait.
        const bool follow = type == RewardType::GEMS && info != "video" && (oneMore || getWordNow);
        if (follow)
            After(kFollowDelay, [this, oneMore] {
                // oneMore is false for a word, so the two follow-up panels never compete for the
                // same reward.
                if (oneMore) {
                    if (GameObject* panel = rewardOneMorePanel.Get()) ShowPanel(*panel, 0.0f, 0.0f);
                } else if (GameObject* panel = rewardGetWordNowPanel.Get()) {
                    ShowPanel(*panel, kGetWordNowY, 0.0f);
                }
            });
        SetShown(ChildAt(gems, {1}), follow && getWordNow);
        // The group may still sit at the raised position of an earlier reward, so it is put back
        // even when nothing follows. The rise starts at 1.8 seconds and ends at 2.3, so the
        // follow-up panel, due at 2.1, slides in during its last part.
        if (engine::RectTransform* rect = RectOf(gems)) {
            engine::KillTweens(*rect);
            rect->SetAnchoredPosition(kGemsAt);
            if (follow)
                engine::AnchorPosYTween(*rect, info == "word" ? kGemsRiseWord : kGemsRiseGift, kGemsRiseSeconds)
                    .SetDelay(kGemsRiseDelay)
                    .SetEase(Ease::OutCubic);
        }
        if (engine::RectTransform* close = RectOf(ChildNamed(screen, "reward_Close"))) {
            engine::KillTweens(*close);
            close->SetAnchoredPosition({close->anchoredPosition().x, kCloseFrom});
            // With a follow-up panel the close button starts moving only after 5 seconds, well
            // after the panel's arrival at 2.1. Without one it waits just 0.325 seconds.
            engine::AnchorPosYTween(*close, kCloseTo, kCloseSeconds)
                .SetDelay(follow ? kCloseLateDelay : kCloseSeconds)
                .SetEase(Ease::OutCubic);
        }
    };

    // Without a box there is no animation to wait for, so the reward opens within this call.
    if (!box) {
        open();
        return;
    }
    // The box falls for 1 second and grows for 0.7, so the reward screen appears after about 1.7
    // seconds.
    engine::Sequence drop = engine::Tweens::Sequence();
    drop.Append(engine::LocalMoveYTween(box->transform(), 0.0f, kBoxDropSeconds).SetEase(Ease::OutBounce))
        .Append(engine::ScaleTween(box->transform(), kBoxOpenScale, kBoxGrowSeconds).SetEase(customEase))
        .AppendCallback(open)
        .SetTarget(&box->transform());
}

// Undoes what OpenReward hid: the shop or game-over screen is rebuilt from the current state, and
// then the callbacks gathered during the reward run.
void GameScript::CloseReward() {
    if (engine::Image* panel = whitePanel.Get()) panel->gameObject().SetActive(false);
    SetShown(rewardContainer.Get(), false);
    SetShown(rewardBox.Get(), false);
    GameObject* caller = rewardCallerContainer.Get();
    if (caller && caller == shopContainer.Get()) {
        caller->SetActive(true);
        if (ShopController* balls = shopBallsController.Get()) balls->InitWith(currentBall);
        ApplyBall();
    } else if (caller && caller == gameContainer.Get()) {
        caller->SetActive(true);
        InitGameOver(false);
    }
    // The caller screen must be back before this, because the callbacks test and animate panels on
    // it. Clearing afterwards makes each callback run for one reward only; one added by a running
    // callback would be dropped as well.
    onRewardClosed.Invoke();
    onRewardClosed.Clear();
}

// A video pays without touching the gift counter or the timer. A free gift first moves both on,
// and the order matters: the timer, the notification and later GiftAmount all read the new
// counter.
void GameScript::OpenGemsReward(bool fromVideo) {
    if (fromVideo) {
        OpenReward(RewardType::GEMS, "video");
        return;
    }
    // With no waits the upper limit below would be -1, which cannot index the list.
    if (giftsTime.empty()) return;
    // Stops at the last wait. With four entries, gifts taken from counter 0 give 1, 2, 3, 3, so
    // the longest-serving entry is simply reused from then on.
    giftProgressCounter = std::min(giftProgressCounter + 1, static_cast<int>(giftsTime.size()) - 1);
    PlayerPrefs::SetInt(keys::kGiftProgressCounter, giftProgressCounter);
    if (CustomTimer* t = giftTimer.Get()) t->Reset(giftsTime[static_cast<size_t>(giftProgressCounter)]);
    TrySetupGiftsNotification();
    OpenReward(RewardType::GEMS, "");
}

void GameScript::TrySetupGiftsNotification() {
    // Only the last two waits get a notification: with five entries, counters 3 and 4 pass.
    if (giftProgressCounter < static_cast<int>(giftsTime.size()) - 2) return;
    onRewardClosed.Add([this] {
        After(kNotificationDelay, [this] {
            const std::string body = localizer ? localizer->GetLocalizedString("free_gift") : "free_gift";
            const std::string action = localizer ? localizer->GetLocalizedString("earn") : "earn";
            // The wait is looked up when the delayed call runs, not when it is queued, so it
            // follows the counter of that moment.
            const int wait = giftsTime.empty() ? 0 : giftsTime[static_cast<size_t>(std::max(0, giftProgressCounter))];
            SetupNotification(body, wait, action);
        });
    });
}

void GameScript::SetupNotification(const std::string&, int, const std::string&) {}

void GameScript::OpenBallReward() {
    // The price is taken only when it can be paid and a ball is left to give.
    ShopController* balls = shopBallsController.Get();
    // GetRandomLocked serves here only as a test that a ball is left. The name is thrown away, and
    // the ball actually given is drawn again when the box opens.
    if (rubies < rubiesPerBall || !balls || balls->GetRandomLocked().empty()) {
        SetShown(ballPanel.Get(), false);
        Play(CustomSoundEntry::BUTTON_LOCKED);
        return;
    }
    SetShown(ballPanel.Get(), false);
    ApplyRuby(-rubiesPerBall);
    if (!ratedGame) suggestToOpenShop = true;
    OpenReward(RewardType::BALL, "");
}

void GameScript::OpenGift() {
    // A taken gift leaves its slot to the reminder, which counts down to the next one.
    GameObject* gift = giftPanel.Get();
    if (gift && gift->activeSelf()) {
        gift->SetActive(false);
        if (GameObject* reminder = giftReminderPanel.Get())
            if (engine::RectTransform* rect = RectOf(gift)) {
                reminder->SetActive(true);
                if (engine::RectTransform* r = RectOf(reminder)) r->SetAnchoredPosition({0.0f, rect->anchoredPosition().y});
                // ShowPanel leaves a panel flattened until its tween ends, so the reminder, shown
                // here without that animation, gets its full scale directly.
                reminder->transform().SetLocalScale(Vector3::one());
            }
    }
    OpenGemsReward(false);
}

// Gives the three box materials one random game colour, grey and white in random order. An empty
// colour list falls back to white, which makes two parts white.
void GameScript::PaintRewardBox() {
    Color palette[3] = {colors.empty() ? Color::white()
                                       : colors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(colors.size())))],
                        kBoxGrey, Color::white()};
    // A Fisher-Yates shuffle: the last slot swaps with any of the three, then the middle one with
    // either of the first two, so all six orders are equally likely. Range leaves out its upper
    // bound, which keeps the index inside the palette.
    for (int n = 3; n >= 2; --n) std::swap(palette[n - 1], palette[engine::Random::Range(0, n)]);
    if (rewardBoxMaterial1) rewardBoxMaterial1->SetColor(palette[0]);
    if (rewardBoxMaterial2) rewardBoxMaterial2->SetColor(palette[1]);
    if (rewardBoxMaterial3) rewardBoxMaterial3->SetColor(palette[2]);
}

// The reverse of OpenGift: the gift panel takes over the reminder's slot. It acts only while the
// reminder is active on a shown game-over screen, so otherwise nothing changes.
void GameScript::GiftReady() {
    GameObject* reminder = giftReminderPanel.Get();
    GameObject* gift = giftPanel.Get();
    if (!reminder || !gift || !reminder->activeSelf() || !IsShown(gameoverContainer)) return;
    reminder->SetActive(false);
    const engine::RectTransform* rect = RectOf(reminder);
    ShowPanel(*gift, rect ? rect->anchoredPosition().y : kFirstPanelY, kReshowWordDelay);
}

void GameScript::WordReady() {
    GameObject* panel = bonusWordPanel.Get();
    // Child {1, 2} is switched on by MakeBonusWordPanelAReminder, and PrepareBonusWordPanelToShow
    // does not touch it, so it has to be hidden here.
    SetShown(ChildAt(panel, {1, 2}), false);
    // Done even when the panel is not on screen, so it already holds the new word when it is next
    // shown.
    PrepareBonusWordPanelToShow();
    if (panel && panel->activeSelf() && IsShown(gameoverContainer))
        if (const engine::RectTransform* rect = RectOf(panel)) ShowPanel(*panel, rect->anchoredPosition().y, kReshowWordDelay);
}

// --- panels ----------------------------------------------------------------------------------

void GameScript::ShowPanel(GameObject& panel, float yPos, float delay) {
    // Slides a panel in from one width to the left while unfolding it vertically, then pops its
    // button. The start pose is set at once and only the tweens wait for delay, so the panel stays
    // folded until then.
    engine::RectTransform* rect = RectOf(&panel);
    if (!rect) return;
    panel.SetActive(true);
    engine::KillTweens(*rect);
    rect->SetAnchoredPosition({-rect->rect().width, yPos});
    panel.transform().SetLocalScale({1.0f, 0.0f, 1.0f});
    // Stops flashing left from an earlier showing on every child whose name begins with Button;
    // only the one named exactly "Button" is highlighted below.
    for (engine::Transform* child : panel.transform().children())
        if (child->gameObject().name().starts_with("Button"))
            if (auto* custom = child->gameObject().GetComponent<CustomButton>()) custom->resetFlash();
    engine::AnchorPosXTween(*rect, 0.0f, kPanelOpenSeconds).SetDelay(delay).SetEase(Ease::OutCubic);
    engine::ScaleYTween(panel.transform(), 1.0f, kPanelOpenSeconds).SetDelay(delay).SetEase(Ease::OutCubic);
    GameObject* button = ChildNamed(&panel, "Button");
    if (!button || !button->activeSelf()) return;
    const bool wordPanel = &panel == bonusWordPanel.Get();
    // The pop comes 0.4 seconds after the slide starts, when its 0.3 seconds are over. A word
    // panel's button flashes only if the word is complete and can be cashed in.
    HighlightButton(*button, delay + kPanelButtonDelay, true, !wordPanel || BonusWordComplete());
    if (wordPanel)
        if (GameObject* bar = ChildAt(&panel, {1, 0})) {
            engine::Transform& t = bar->transform();
            engine::KillTweens(t);
            t.SetLocalScale({0.0f, t.localScale().y, t.localScale().z});
            engine::ScaleXTween(t, 1.0f, kPanelBarSeconds).SetDelay(delay + kPanelBarDelay).SetEase(Ease::InOutCubic);
        }
}

void GameScript::HighlightButton(GameObject& buttonObject, float delay, bool sound, bool flash) {
    // The pop may run later, so it keeps a Ref and looks the button up again instead of holding a
    // plain reference.
    engine::Ref<GameObject> target(buttonObject);
    auto pop = [this, target, sound, flash] {
        GameObject* b = target.Get();
        if (!b) return;
        engine::Transform& t = b->transform();
        engine::KillTweens(t);
        // The target is a fixed scale of one, not the current scale. A pop that interrupts another
        // would otherwise take the enlarged size as its resting size and grow the button.
        const Vector3 size = Vector3::one();
        t.SetLocalScale(size * kHighlightFrom);
        engine::ScaleTween(t, size, kHighlightSeconds).SetEase(Ease::OutCubic);
        if (sound) {
            Play(CustomSoundEntry::BUTTON_FEATURE_2);
            Play(CustomSoundEntry::BUTTON_FEATURE);
        }
        if (flash)
            if (auto* custom = b->GetComponent<CustomButton>()) custom->startFlash(kFlashPeriod);
    };
    if (delay <= 0.0f) {
        pop();
    } else {
        After(delay, pop);
    }
}

// Finds the lowest active child of the game-over screen and returns the place one row of 120 below
// it: with rows at 120 and 0 the result is -120. The search starts at 120, so the result is never
// above 0.
float GameScript::GetVacantPanelPlace() const {
    float lowest = kFirstPanelY;
    if (const GameObject* screen = gameoverContainer.Get())
        for (engine::Transform* child : screen->transform().children())
            if (child->gameObject().activeSelf())
                if (auto* rect = child->gameObject().GetComponent<engine::RectTransform>())
                    lowest = std::min(lowest, rect->anchoredPosition().y);
    return lowest - kFirstPanelY;
}

// --- bonus words -----------------------------------------------------------------------------

std::string GameScript::GetBonusTextProgressFormatted(const std::string& color) const {
    // Leaves the collected letters plain and wraps the rest in one colour tag: with 2 of 4 letters
    // collected, the tag opens before the third. A complete word opens no tag, so the closing one
    // is skipped too.
    std::string out;
    const int length = static_cast<int>(currentBonusWord.size());
    for (int i = 0; i < length; ++i) {
        if (i == currentBonusWordProgress) out += "<color=" + color + ">";
        out += currentBonusWord[static_cast<size_t>(i)];
    }
    if (currentBonusWordProgress < length) out += "</color>";
    return out;
}

void GameScript::PrepareBonusWordPanelToShow() {
    GameObject* panel = bonusWordPanel.Get();
    if (!panel) return;
    GameObject* word = ChildAt(panel, {1});
    // Child {1, 1} is shown only while letters are still missing, child 0 only once the word is
    // complete; the word's text shifts sideways to suit either layout.
    if (BonusWordComplete()) {
        SetShown(ChildAt(panel, {1, 0}), true);
        SetShown(ChildAt(panel, {0}), true);
        SetShown(ChildAt(panel, {1, 1}), false);
        if (engine::RectTransform* r = RectOf(word)) r->SetAnchoredPosition(kWordDone);
    } else {
        SetShown(ChildAt(panel, {0}), false);
        if (engine::RectTransform* r = RectOf(word)) r->SetAnchoredPosition(kWordCollecting);
        SetShown(ChildAt(panel, {1, 1}), true);
    }
    if (word)
        if (auto* label = word->GetComponent<engine::Text>()) label->SetText(GetBonusTextProgressFormatted(kWordColor));
}

void GameScript::BonusWordButtonClick() {
    GameObject* panel = bonusWordPanel.Get();
    if (BonusWordComplete()) {
        // Added before OpenReward, so it is queued ahead of the callback that OpenReward adds to
        // show the panel again.
        onRewardClosed.Add([this] {
            After(kNotificationDelay, [this] {
                const std::string body = localizer ? localizer->GetLocalizedString("new_word") : "new_word";
                const std::string action = localizer ? localizer->GetLocalizedString("get_it_now") : "get_it_now";
                SetupNotification(body, timePerWord, action);
            });
        });
        // The word can be replaced right after this call although the reward may open later: the
        // reward pays the fixed rubiesPerWord and does not read the word.
        OpenReward(RewardType::GEMS, "word");
        if (CustomTimer* t = wordTimer.Get()) t->Reset(timePerWord);
        currentBonusWordProgress = 0;
        // The draw covers the whole list, so the same word can come up again.
        currentBonusWord = bonusWords[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(bonusWords.size())))];
        PlayerPrefs::SetInt(keys::kCurrentBonusWordProgress, currentBonusWordProgress);
        PlayerPrefs::SetString(keys::kCurrentBonusWord, currentBonusWord);
        MakeBonusWordPanelAReminder();
        return;
    }
    if (engine::RectTransform* word = RectOf(ChildAt(panel, {1}))) {
        // Finishing the running punch puts the word back at its resting place. Starting a new one
        // from the middle of a shake would let quick clicks shift the word for good.
        engine::Tweens::Kill(word, true);
        engine::PunchAnchorPosTween(*word, kWordPunch, kWordPunchSeconds, 10, 1.0f);
    }
    Play(CustomSoundEntry::BUTTON_LOCKED);
}

// Hides the progress and button parts and shows question marks in place of the new word, so it
// stays secret until WordReady restores the normal layout.
void GameScript::MakeBonusWordPanelAReminder() {
    GameObject* panel = bonusWordPanel.Get();
    if (!panel) return;
    SetShown(ChildAt(panel, {1, 0}), false);
    SetShown(ChildAt(panel, {1, 1}), false);
    GameObject* word = ChildAt(panel, {1});
    if (engine::RectTransform* r = RectOf(word)) r->SetAnchoredPosition(kWordDone);
    SetShown(ChildAt(panel, {0}), false);
    SetShown(ChildAt(panel, {1, 2}), true);
    // Comes to the word's length capped at six: 4 letters give 1 + 3 = 4 marks, 9 letters give 1 +
    // 5 = 6. The size is cast to int before subtracting, so an empty word gives 1 - 1 = 0 marks
    // and not a huge unsigned number.
    const int marks = std::min(kReminderMarks, 1 + std::min(kReminderMarks - 1, static_cast<int>(currentBonusWord.size()) - 1));
    std::string text = "<color=" + std::string(kWordColor) + ">";
    for (int i = 0; i < marks; ++i) text += i == 0 ? "?" : " ?";
    text += "</color>";
    if (word)
        if (auto* label = word->GetComponent<engine::Text>()) label->SetText(text);
}

}  // namespace skorvel::zib
