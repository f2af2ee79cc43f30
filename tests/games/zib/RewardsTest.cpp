#include <algorithm>

#include "ZibFixture.h"
#include "games/zib/CustomLocalizer.h"
#include "games/zib/ZibKeys.h"
#include "platform/core/Event.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace skorvel::zib::testing {

namespace {

void UnlockAllBalls() {
    for (const ShopItem& item : BallItems()) engine::PlayerPrefs::SetInt(item.name, 1);
}

}  // namespace

// A gift is half a ball's price; the third one holds back near a ball so a video completes it.
TEST(ZibGift, AmountsByCounterAndBalance) {
    struct Case {
        int counter;
        int rubies;
        int gift;
    };
    const Case cases[] = {
        {0, 0, 100}, {1, 150, 100}, {3, 190, 100},                  // only the third gift is special
        {2, 0, 100}, {2, 70, 110}, {2, 150, 70}, {2, 190, 70},      // P - R - V, bounded by lo and hi
        {2, 200, 35}, {2, 999, 35}, {2, 55, 100}, {2, 61, 120},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameScript::GiftAmount(c.counter, c.rubies, 200, 20), c.gift) << c.counter << " at " << c.rubies;
    EXPECT_EQ(GameScript::GiftAmount(2, 0, 150, 20), 75) << "rounded up to a multiple of five";
}

// Gifts walk along the waits and stop at the last one; from the second gift on the reward screen
// offers one more for a video. A taken gift leaves its slot to the countdown.
TEST_F(ZibTest, GiftsWalkTheirWaitsAndTheTakenGiftGivesWayToItsCountdown) {
    engine::PlayerPrefs::SetInt(keys::kAttempts, 5);
    LoadGame();
    StartRun();
    Miss();
    Seconds(2.6f);
    Press("GameScript.HideRevive");
    Seconds(1.5f);
    ASSERT_TRUE(Shown(gs().giftPanel));
    Press("GameScript.OpenGift");
    EXPECT_EQ(gs().giftProgressCounter, 0);
    EXPECT_FALSE(Shown(gs().giftPanel));
    EXPECT_TRUE(gs().giftReminderPanel->activeSelf());
    EXPECT_FALSE(gs().giftTimer->Ready());
    Seconds(2.0f);
    EXPECT_EQ(gs().rubies, 100);
    EXPECT_FALSE(Shown(gs().rewardOneMorePanel)) << "the first gift offers no second";
    Press("GameScript.CloseReward");
    // The wait runs out while the game-over screen is open: the gift comes back in the same slot.
    Seconds(static_cast<float>(gs().giftsTime[0]) + 1.5f);
    EXPECT_TRUE(Shown(gs().giftPanel));
    EXPECT_FALSE(Shown(gs().giftReminderPanel));
    Press("GameScript.OpenGift");
    Seconds(4.5f);
    EXPECT_EQ(gs().giftProgressCounter, 1);
    EXPECT_TRUE(Shown(gs().rewardOneMorePanel));

    gs().giftProgressCounter = static_cast<int>(gs().giftsTime.size()) - 1;
    gs().OpenGemsReward(false);
    EXPECT_EQ(gs().giftProgressCounter, static_cast<int>(gs().giftsTime.size()) - 1) << "the last wait repeats";
}

// A complete word pays, counts, may unlock a tile colour and starts the word timer; letters are
// collected only up to the word's length.
TEST_F(ZibTest, BonusWordsCollectPayAndUnlockColours) {
    engine::PlayerPrefs::SetInt(keys::kWordsCollected, 4);
    LoadGame();
    EXPECT_EQ(gs().currentBonusWord, "BONUS");
    StartRun();
    // Letters wait on every so many tiles; land on five of them.
    for (int letter = 0; letter < 7; ++letter) {
        engine::GameObject& l = *gs().bonusWordLetter;
        l.SetActive(true);
        l.transform().SetPosition({NextTile().position().x, 2.6f, 0.0f});
        LandAt(0.0f);
    }
    EXPECT_EQ(gs().currentBonusWordProgress, 5) << "no letter past the word's end";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(keys::kCurrentBonusWordProgress, 0), 5);
    EXPECT_EQ(gs().GetBonusTextProgressFormatted("#fff"), "BONUS");
    gs().BonusWordButtonClick();
    EXPECT_EQ(gs().currentBonusWordProgress, 0);
    EXPECT_FALSE(gs().wordTimer->Ready());
    Seconds(2.5f);
    EXPECT_EQ(gs().wordsCollected, 5);
    EXPECT_EQ(gs().rubies, gs().rubiesPerWord);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Tile2", 0), 1) << "five words unlock the second colour";
    EXPECT_EQ(gs().currentTile, "Tile2");
    EXPECT_TRUE(gs().suggestToOpenTilesTab);
    EXPECT_TRUE(std::find(BonusWords().begin(), BonusWords().end(), gs().currentBonusWord) != BonusWords().end());
}

TEST_F(ZibTest, BonusWordTextsMarkTheNextLetterAndHideTheNextWord) {
    LoadGame();
    struct Case {
        const char* word;
        int progress;
        const char* shown;
    };
    const Case cases[] = {
        {"BONUS", 0, "<color=#AE3D77FF>BONUS</color>"},
        {"BONUS", 2, "BO<color=#AE3D77FF>NUS</color>"},
        {"BONUS", 5, "BONUS"},
    };
    for (const Case& c : cases) {
        gs().currentBonusWord = c.word;
        gs().currentBonusWordProgress = c.progress;
        EXPECT_EQ(gs().GetBonusTextProgressFormatted("#AE3D77FF"), c.shown) << c.progress;
    }
    auto* word = gs().bonusWordPanel->transform().GetChild(1)->gameObject().GetComponent<engine::Text>();
    for (auto [text, marks] : {std::pair{"PLOMWICK", "? ? ? ? ? ?"}, std::pair{"ZIB", "? ? ?"}}) {
        gs().currentBonusWord = text;
        gs().MakeBonusWordPanelAReminder();
        EXPECT_EQ(word->text(), std::string("<color=#AE3D77FF>") + marks + "</color>") << text;
    }
    EXPECT_EQ(BonusWords().size(), 124u);
    EXPECT_EQ(BonusWords().front(), "BONUS");
    EXPECT_EQ(BonusWords().back(), "WIBBET");
}

// Buying a ball needs the price and a locked ball: without either nothing is charged.
TEST_F(ZibTest, TheBallRewardChecksBalanceAndThatABallIsLeft) {
    LoadGame();
    gs().ApplyRuby(150);
    gs().OpenBallReward();
    EXPECT_EQ(gs().rubies, 150) << "too few rubies";
    gs().ApplyRuby(100);
    UnlockAllBalls();
    gs().shopBallsController->Select(gs().currentBall);
    gs().OpenBallReward();
    EXPECT_EQ(gs().rubies, 250) << "every ball unlocked";
    EXPECT_FALSE(Shown(gs().rewardContainer));

    engine::PlayerPrefs::SetInt("zibBallLime", 0);
    gs().shopBallsController->Select(gs().currentBall);
    gs().OpenBallReward();
    Seconds(2.0f);
    EXPECT_EQ(gs().rubies, 50);
    EXPECT_EQ(gs().currentBall, "zibBallLime") << "the only locked ball, now the current one";
    auto* title = gs().rewardContainer->transform().Find("reward_Ball/text")->gameObject().GetComponent<engine::Text>();
    EXPECT_EQ(title->text(), "NEW_BALL!");
}

// A social item pays a ball for time spent away, however often it was tapped before leaving.
TEST_F(ZibTest, ASocialItemListensForTheReturnOnce) {
    engine::PlayerPrefs::SetInt(keys::kAttempts, 5);
    LoadGame();
    Press("GameScript.OpenShop");
    engine::GameObject* facebook = gs().shopBallsController->Item(kFacebook);
    ASSERT_NE(facebook, nullptr);
    for (int tap = 0; tap < 3; ++tap) {
        engine::EventSystem::SetSelected(facebook);
        gs().shopBallsController->SelectCallback();
    }
    EXPECT_EQ(gs().onAppResume.size(), 1u);
    gs().OnApplicationPause(true);
    engine::Clock::Advance(3.0);
    gs().OnApplicationPause(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kFacebook, 0), 0) << "four seconds or less: no reward";
    engine::EventSystem::SetSelected(facebook);
    gs().shopBallsController->SelectCallback();
    EXPECT_EQ(gs().onAppResume.size(), 1u) << "listening again after the first return";
    gs().OnApplicationPause(true);
    engine::Clock::Advance(5.0);
    gs().OnApplicationPause(false);
    Seconds(2.0f);
    EXPECT_TRUE(Shown(gs().rewardContainer));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kFacebook, 0), 1);
    EXPECT_EQ(gs().currentBall, kFacebook);
}

TEST(ZibLocalizer, LocalesMapToTheSixLanguages) {
    using L = CustomLocalizer::Language;
    struct Case {
        const char* locale;
        L language;
    };
    const Case cases[] = {{"fr", L::FR},    {"fr-CA", L::FR}, {"ru_RU", L::RU}, {"zh-Hans", L::CN},
                          {"pt-BR", L::PT_BR}, {"pt-PT", L::PT}, {"pt", L::PT},   {"de", L::EN}, {"en-GB", L::EN}};
    for (const Case& c : cases) EXPECT_EQ(CustomLocalizer::LanguageOf(c.locale), c.language) << c.locale;
    const CustomLocalizer table;
    EXPECT_EQ(table.data.size(), 20u);
    EXPECT_EQ(table.data.at("new_ball")[static_cast<int>(L::FR)], "Nouvelle\nBalle");
    EXPECT_EQ(table.GetLocalizedString("new_ball"), "new_ball") << "lookups hand back their key";
}

// With no language chosen a label keeps its scene text; choosing one shows the upper-cased key.
TEST_F(ZibTest, LabelsFollowOnlyAChosenLanguage) {
    LoadGame();
    auto* hint = gs().tapToPlay->transform().Find("tapToPlay_Hint/how_to_play")->gameObject().GetComponent<engine::Text>();
    EXPECT_EQ(hint->text(), "TOUCH & DRAG\nTO CONTROL");
    gs().localizer->Init("ru");
    EXPECT_EQ(hint->text(), "HOW_TO_PLAY");
}

}  // namespace skorvel::zib::testing
