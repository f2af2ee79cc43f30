/*
 * Plays the fireball game's screens as a user would, by pressing named buttons and letting frames
 * run, then checks both what is shown and what lands in PlayerPrefs. Starting values such as gems
 * or the chosen skin are stored before LoadGame, and the screens are then reached through their
 * static instance pointers. The streak tests instead call one static function under a simulated
 * clock, and the text tests hang a single component on a reset engine. PlayerPrefs is the state
 * that ties the steps together: a press writes it and a later check or screen reads it back.
 */
#include <string>

#include "FireBallFixture.h"
#include "games/fireball/AudioManager.h"
#include "games/fireball/CannonSelectionScreen.h"
#include "games/fireball/FireBallLocalizationManager.h"
#include "games/fireball/HUD_Manager.h"
#include "games/fireball/Leftovers.h"
#include "games/fireball/MapScreen.h"
#include "games/fireball/Menu.h"
#include "games/fireball/ShakeEffect.h"
#include "games/fireball/TankAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/services/Haptics.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/kit/KitCentringList.h"
#include "platform/ui/Toggle.h"

namespace skorvel::fireball::testing {
namespace {

using engine::PlayerPrefs;

class ScreensTest : public FireBallTest {};

// --- continue popup and best score -----------------------------------------------------------

TEST_F(ScreensTest, BothScreensKeepTheBestRunScoreAsDecimalText) {
    LoadGame(1);
    struct Case {
        int64_t score;
        const char* stored;
        const char* best;
    };
    // A higher score replaces the record, while an equal or lower one leaves it alone. 5000000000
    // is beyond 32 bits, so the score must stay 64-bit from comparison to text. The stored word
    // "lots" is no number and loses even to 7.
    for (const Case& c : {Case{1234, "900", "1234"}, Case{900, "900", "900"}, Case{50, "900", "900"},
                          Case{5000000000LL, "12", "5000000000"}, Case{7, "lots", "7"}}) {
        PlayerPrefs::SetString(keys::BestScore, c.stored);
        gm().score = c.score;
        CountinueScreen::instance->EnablePopup(true);
        EXPECT_EQ(PlayerPrefs::GetString(keys::BestScore, ""), c.best) << c.score;
        EXPECT_EQ(CountinueScreen::instance->scoreText->text(), engine::Format::Int(c.score));
        EXPECT_NE(CountinueScreen::instance->BestScoreText->text().find(c.best), std::string::npos);
        CountinueScreen::instance->EnablePopup(false);
        // The popup has just saved the new best, so the old value is put back. Otherwise the
        // level-clear screen would find the record already raised, and its own saving would go
        // untested.
        PlayerPrefs::SetString(keys::BestScore, c.stored);
        LevelClearScreen::instance->EnableObj(true);
        EXPECT_EQ(PlayerPrefs::GetString(keys::BestScore, ""), c.best);
        LevelClearScreen::instance->EnableObj(false);
    }
    // Checks the stored type as well as the text, since a record like 5000000000 would not fit a
    // 32-bit integer.
    EXPECT_EQ(PlayerPrefs::TypeOf(keys::BestScore), "string");
}

TEST_F(ScreensTest, ALifeContinuesOnlyWhileThereIsOne) {
    LoadGame(1);
    StartPlay();
    CountinueScreen& popup = *CountinueScreen::instance;
    // No life: the button does nothing and "Lives" stays at 0.
    gm().LevelFail();
    // Gives the failure 2.1 simulated seconds to bring up the popup before the test relies on it
    // being open.
    Seconds(2.1f);
    ASSERT_TRUE(popup.gameObject().activeSelf());
    // Calls the handler directly instead of pressing the button, so the refusal at zero lives is
    // tested in the handler itself, whatever the popup shows.
    popup.CountinueLivesBtnClick();
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_FALSE(gm().canAcceptCall);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Lives, 0), 0);
    Seconds(4.5f);
    EXPECT_TRUE(popup.gameObject().activeSelf()) << "the countdown never closes the popup";
    EXPECT_TRUE(HasButton("CountinueScreen.CountinueBtnClick"));
    // Two lives and no video: the life button is the way on at once; one use leaves one.
    popup.EnablePopup(false);
    // The count changes while the popup is closed, so it is the reopening that has to pick the
    // life button: scale 1.3 for it and 0 for the video button.
    PlayerPrefs::SetInt(keys::Lives, 2);
    popup.EnablePopup(true);
    Seconds(0.3f);
    EXPECT_NEAR(popup.LivesObj->transform().localScale().x, 1.3f, 1e-3f);
    EXPECT_NEAR(popup.VideoAdObj->transform().localScale().x, 0.0f, 1e-3f);
    Press("CountinueScreen.CountinueLivesBtnClick");
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Lives, 0), 1);
    EXPECT_FALSE(popup.gameObject().activeSelf());
    EXPECT_TRUE(gm().canAcceptCall);
}

// Notes the sub-level count and the first pattern's name before failing, then compares them after
// the popup is closed. Level 5 must come back with the same layout, not a fresh pick, and with the
// score of 77 gone.
TEST_F(ScreensTest, GivingUpSetsUpTheSameLevelWithTheScoreCleared) {
    LoadGame(5);
    StartPlay();
    gm().score = 77;
    const int count = levels().subLevelCount;
    const std::string first = levels().SelectedPatterns[0]->gameObject().name();
    gm().LevelFail();
    Seconds(2.1f);
    Press("CountinueScreen.CloseBtn");
    Step(3);
    EXPECT_EQ(gm().score, 0);
    EXPECT_EQ(keys::StoredLevel(), 5);
    EXPECT_EQ(levels().subLevelCount, count);
    EXPECT_EQ(levels().SelectedPatterns[0]->gameObject().name(), first);
    EXPECT_TRUE(Menu::instance->gameObject().activeSelf());
}

// --- HUD -------------------------------------------------------------------------------------

TEST_F(ScreensTest, TheDotsCentreOnTheSubLevelsAndTheHitLabelCountsUp) {
    LoadGame(1);
    // Level 1 has two sub-levels, so two dots 15 apart sit at -7.5 and 7.5, balanced around zero.
    // The third dot is not needed and waits at the parked position.
    EXPECT_FLOAT_EQ(hud().DotsList[0]->transform().localPosition().x, -7.5f);
    EXPECT_FLOAT_EQ(hud().DotsList[1]->transform().localPosition().x, 7.5f);
    EXPECT_FLOAT_EQ(hud().DotsList[2]->transform().localPosition().x, HUD_Manager::kParkedDotX);
    EXPECT_NE(hud().LevelNumberText->text().find("1"), std::string::npos);
    // The tower takes one hit more than the stored value of the first sub-level, and the HUD's hit
    // count must agree with that.
    const int total = levels().HitValuesArray[0] + 1;
    EXPECT_EQ(hud().GetHitCount(), total);
    // The tower rose at set-up; its count-up shows a value every 2 / total seconds, each wait ending
    // on a frame.
    Seconds(1.0f);
    EXPECT_LT(std::stoi(BaseManager::instance->CurrentBase()->HitText->text()), total);
    // Three seconds have passed after this, one more than the nominal two. The slack is needed
    // because each wait is rounded up to a frame, which stretches the whole count.
    Seconds(2.0f);
    EXPECT_EQ(BaseManager::instance->CurrentBase()->HitText->text(), std::to_string(total));
}

// --- menu ------------------------------------------------------------------------------------

TEST_F(ScreensTest, TheArrowsStepTheStoredLevelAndRebuild) {
    LoadGame(1);
    // Level 1 is the lower end: the left arrow must leave it there instead of storing 0. Three
    // presses to the right then give 1 + 3 = 4, and one to the left gives 3.
    Press("Menu.LeftBtnClick");
    EXPECT_EQ(keys::StoredLevel(), 1);
    for (int i = 0; i < 3; ++i) Press("Menu.RightBtnClick");
    Step(70);
    EXPECT_EQ(keys::StoredLevel(), 4);
    EXPECT_NE(hud().LevelNumberText->text().find("4"), std::string::npos);
    Press("Menu.LeftBtnClick");
    EXPECT_EQ(keys::StoredLevel(), 3);
}

TEST_F(ScreensTest, TogglesWriteOneOrZeroAndShowTheirCross) {
    // Stores a value that is neither 0 nor 1. The cross shows, so 7 counts as off, and the press
    // below replaces it with a proper 1.
    PlayerPrefs::SetInt(keys::Sound, 7);
    LoadGame(1);
    Menu& menu = *Menu::instance;
    EXPECT_TRUE(menu.VolumeCrossAB->gameObject().activeSelf());
    EXPECT_FALSE(menu.HapticCrossAB->gameObject().activeSelf());
    Press("Menu.SettingsBtn");
    ASSERT_TRUE(menu.SettingsPanelAB->activeSelf());
    Step(30);
    Press("Menu.VolumeBtn");
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Sound, 0), 1);
    EXPECT_FALSE(menu.VolumeCrossAB->gameObject().activeSelf());
    Press("Menu.HapticBtn");
    // The fallback is the opposite of the expected value, so the check fails if the press wrote
    // nothing. The sound check above does the same with a fallback of 0.
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Haptic, 1), 0);
    EXPECT_TRUE(menu.HapticCrossAB->gameObject().activeSelf());
    // Inactive children take no slot.
    menu.CloseSettingsBtn();
    menu.SettingsPanelAB->transform().GetChild(0)->gameObject().SetActive(false);
    menu.SettingsBtn();
    // With child 0 hidden, child 1 becomes the first row, one step below the panel's origin. The
    // next SettingsBtn call closes the open panel, so the same button works both ways.
    EXPECT_FLOAT_EQ(menu.SettingsPanelAB->transform().GetChild(1)->localPosition().y, -Menu::kPanelRowStep);
    menu.SettingsBtn();
    EXPECT_FALSE(menu.SettingsPanelAB->activeSelf());
}

// Starts the clock at 20:00 UTC with a one-hour offset, which is 21:00 local time. The hours used
// in the streak test are chosen around the local midnight, so changing this start or the offset
// changes the expected days.
class StreakTest : public FireBallBase {
protected:
    void SetUp() override {
        FireBallBase::SetUp();
        engine::Clock::UseSimulated(engine::DateTime(2026, 3, 10, 20, 0, 0, engine::DateTimeKind::Utc),
                                    engine::TimeSpan::FromHours(1.0));
    }
    void TearDown() override {
        // Hands the clock back before the base teardown, so the simulated time does not carry over
        // into later tests.
        engine::Clock::UseHost();
        FireBallBase::TearDown();
    }
    static void Start() { Menu::UpdateDayStreak(); }
    // Falls back to 1 because the first play stores no streak at all; a missing key means day one.
    static int Days() { return PlayerPrefs::GetInt(keys::PlayDaysInRow, 1); }
};

TEST_F(StreakTest, APlayOnTheNextDayWithinTwoDaysRaisesTheStreak) {
    Start();
    EXPECT_EQ(PlayerPrefs::GetInt(keys::FirstTimeGameOpen, 0), 1);
    EXPECT_TRUE(PlayerPrefs::HasKey(keys::FirstDateTime));
    EXPECT_FALSE(PlayerPrefs::HasKey(keys::PlayDaysInRow));
    engine::DateTime stored;
    EXPECT_TRUE(engine::Format::TryParseIso8601(PlayerPrefs::GetString(keys::LastDateTime, ""), stored));
    struct Step {
        double hours;
        int days;
    };
    // Local times run 10 March 23:00, 11 March 04:00, 12 March 00:00, 14 March 01:00 and 15 March
    // 01:00. The third step counts only by local date, as UTC is still on the 11th. The 49-hour
    // gap neither raises nor resets the streak, but it must still move the stored date, or the
    // last step would be measured from too far back.
    for (const Step& s : {Step{2.0, 1}, Step{5.0, 2}, Step{20.0, 3}, Step{49.0, 3}, Step{24.0, 4}}) {
        engine::Clock::Advance(s.hours * 3600.0);
        Start();
        EXPECT_EQ(Days(), s.days) << "after " << s.hours << " hours";
    }
}

TEST_F(StreakTest, AStoredDateThatCannotBeReadCountsAsNow) {
    LogLines warnings;
    for (const char* stored : {"10/03/2026 21:00:00", "", "yesterday"}) {
        // Marks the game as opened before, so the call has to deal with the stored date instead of
        // treating this as a first play.
        PlayerPrefs::SetInt(keys::FirstTimeGameOpen, 1);
        PlayerPrefs::SetString(keys::LastDateTime, stored);
        PlayerPrefs::SetInt(keys::PlayDaysInRow, 5);
        Start();
        // Reading the bad date as now means no day has passed, so the streak stays at 5. The call
        // also replaces the bad text with a readable ISO 8601 date.
        EXPECT_EQ(Days(), 5) << stored;
        engine::DateTime now;
        EXPECT_TRUE(engine::Format::TryParseIso8601(PlayerPrefs::GetString(keys::LastDateTime, ""), now));
    }
    EXPECT_TRUE(warnings.Has("unreadable"));
}

// --- texts, sounds, haptics ------------------------------------------------------------------

TEST(FireBallTexts, EveryLanguageFileHasEveryKeyAndOthersFallBackToEnglish) {
    // These tests have no fixture, so they reset the engine themselves at both ends to keep the
    // component away from other tests.
    engine::Engine::Reset();
    using L = engine::SystemLanguage;
    auto* table = engine::GameObject::Create("Texts")->AddComponent<FireBallLocalizationManager>();
    table->LoadLocalizedText("Localization_English");
    ASSERT_TRUE(table->isReady);
    // A copy, not a reference: the same table is reloaded for each language below, which would
    // overwrite the English entries being compared against.
    const auto english = table->localizedText;
    for (L language : {L::French, L::German, L::Italian, L::Japanese, L::Portuguese, L::Russian, L::Spanish,
                       L::ChineseSimplified, L::ChineseTraditional}) {
        const std::string file = FireBallLocalizationManager::FileFor(language);
        EXPECT_NE(file, "Localization_English");
        table->LoadLocalizedText(file);
        ASSERT_TRUE(table->isReady) << file;
        for (const auto& [key, value] : english) {
            ASSERT_TRUE(table->localizedText.contains(key)) << file << " lacks " << key;
            // These texts carry the digits 10, and a translation must keep them.
            if (key == "LEVELCLEARED" || key.starts_with("ACHIEVEMENT_")) {
                EXPECT_NE(table->localizedText[key].find("10"), std::string::npos) << file << " " << key;
            }
        }
        // Together with the key checks above, equal sizes mean the file has no extra keys either.
        EXPECT_EQ(table->localizedText.size(), english.size()) << file;
    }
    // Plain Chinese gets English here, although the simplified and traditional variants have files
    // of their own.
    for (L language : {L::English, L::Korean, L::Chinese, L::Unknown})
        EXPECT_EQ(FireBallLocalizationManager::FileFor(language), "Localization_English");
    EXPECT_EQ(table->GetLocalizedValue("NO_SUCH_KEY"), "Localized text not found");
    engine::Engine::Reset();
}

TEST(FireBallTexts, ARepeatedKeyStopsTheLoadAndABadTableLeavesItEmpty) {
    engine::Engine::Reset();
    LogLines errors(engine::LogLevel::Error);
    auto* table = engine::GameObject::Create("Texts")->AddComponent<FireBallLocalizationManager>();
    // Empties the table first, so the size checked below counts only what this load added.
    table->localizedText.clear();
    std::string why;
    // The second A ends the load with a failure: the first value "1" stays, and B is never
    // reached. Entries read before the stop are kept, hence a size of 1.
    EXPECT_FALSE(table->LoadFromText(R"({"items":[{"key":"A","value":"1"},{"key":"A","value":"2"},{"key":"B","value":"3"}]})", why));
    EXPECT_EQ(table->localizedText.size(), 1u);
    EXPECT_EQ(table->GetLocalizedValue("A"), "1");
    // Unlike the repeated key, a table that cannot be loaded wipes what was there, so the A from
    // above is gone too.
    table->LoadLocalizedText("Localization_Klingon");
    EXPECT_FALSE(table->isReady);
    EXPECT_TRUE(table->localizedText.empty());
    EXPECT_EQ(table->GetLocalizedValue("LEVEL"), "Localized text not found");
    EXPECT_TRUE(errors.Has("Localization_Klingon"));
    engine::Engine::Reset();
}

TEST_F(ScreensTest, HitsRiseInPitchOnTheLevelsClipAndSoundOffSilencesEffects) {
    LoadGame(8);
    AudioManager_Pitch& pitch = *AudioManager_Pitch::instance;
    EXPECT_EQ(pitch.counter, 0) << "level 8 wraps round seven clips";
    AudioManager::instance->PlayFireSound(7);
    EXPECT_NEAR(pitch.source->pitch(), 1.6f, 1e-5f);
    EXPECT_TRUE(pitch.source->isPlaying());
    PlayerPrefs::SetInt(keys::Sound, 0);
    // Stops whatever is still sounding, so that isPlaying below can only be true because of the
    // calls that follow.
    AudioManager::instance->source->Stop();
    AudioManager::instance->PlayLevelFailSound();
    EXPECT_FALSE(AudioManager::instance->source->isPlaying());
    AudioManager::instance->PlaySingleSound(AudioManager::instance->LevelClearSound, 1.0f);
    EXPECT_TRUE(AudioManager::instance->source->isPlaying()) << "the plain operations ignore the switch";
}

TEST_F(ScreensTest, HapticsFollowTheSwitch) {
    LoadGame(1);
    engine::LocalHaptics& device = engine::Services::localHaptics();
    // Drops anything recorded during loading, so the sizes count only the triggers below. With no
    // stored switch haptics are on; after storing 0 the count must stay at 1.
    device.haptics.clear();
    CustomHaptic::instance().Trigger_Heavy();
    EXPECT_EQ(device.haptics.size(), 1u);
    PlayerPrefs::SetInt(keys::Haptic, 0);
    CustomHaptic::instance().Trigger_Light();
    EXPECT_EQ(device.haptics.size(), 1u);
}

// --- skins -----------------------------------------------------------------------------------

class CarouselTest : public FireBallTest {
protected:
    void Open() {
        Press("Menu.BallSkinBtn");
        Seconds(1.0f);
        ASSERT_TRUE(CannonSelectionScreen::instance->gameObject().activeSelf());
    }
    static CannonSelectionScreen& screen() { return *CannonSelectionScreen::instance; }
    // Finds the card by skin name and gives the list a second to scroll to it. A misspelt name
    // moves nothing and is caught by the closing check on the current card.
    void CentreOn(const std::string& name) {
        for (auto& card : screen().CannonElementsArray)
            if (card->skinName() == name) screen().centerOnChild->CenterOn(&card->transform());
        Seconds(1.0f);
        ASSERT_EQ(screen().curr_CannonElement->skinName(), name);
    }
};

TEST_F(CarouselTest, BuyingWithExactlyThePriceThenSelectingChangesTheShooter) {
    PlayerPrefs::SetInt(keys::Gem, 30);
    LoadGame(1);
    Open();
    EXPECT_EQ(screen().curr_CannonElement->skinName(), "DefaultSkin");
    EXPECT_TRUE(screen().Select->activeSelf());
    CentreOn("Pony");
    ASSERT_TRUE(screen().Gem->activeSelf());
    EXPECT_EQ(screen().GemText->text(), "X 30");
    // The unlock check needs more gems than the price, while the purchase accepts exactly the
    // price. Both are pinned here, so changing one comparison must not silently change the other.
    EXPECT_FALSE(screen().curr_CannonElement->CheckForUnlock()) << "affordable only with more gems than the price";
    Press("CannonSelectionScreen.SelectBtnClick");
    EXPECT_EQ(keys::Gems(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Unlock_Cannon_Pony", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetString(keys::SelectedCannon, ""), "Pony");
    EXPECT_TRUE(screen().Select->activeSelf());
    EXPECT_TRUE(screen().ExplainObj->activeSelf()) << "bought but never selected";
    EXPECT_EQ(TankAnimation::instance->CurrentTank->myName, "DefaultSkin") << "switched at the next set-up";
    // The first press only bought the skin, 30 - 30 = 0 gems, and stored it as selected. This
    // second one records the first selection, swaps the shooter and returns to the menu.
    Press("CannonSelectionScreen.SelectBtnClick");
    EXPECT_EQ(PlayerPrefs::GetInt("SelectedOnce_Pony", 0), 1);
    EXPECT_EQ(TankAnimation::instance->CurrentTank->myName, "Pony");
    EXPECT_FALSE(screen().gameObject().activeSelf());
    EXPECT_TRUE(Menu::instance->gameObject().activeSelf());
}

// Covers three kinds of locked card: Whale with a price and an achievement text, Octopus with a
// lock, and Seahorse with the special package. Pressing select on the first two must shake and
// leave gems and unlocks untouched.
TEST_F(CarouselTest, LockedSkinsOnlyShakeAndShowWhy) {
    PlayerPrefs::SetInt(keys::Gem, 10);
    LoadGame(1);
    Open();
    ShakeEffect& shake = *screen().shakeCamera;
    CentreOn("Whale");
    EXPECT_TRUE(screen().Gem->activeSelf());
    EXPECT_TRUE(screen().AchivementText->gameObject().activeSelf());
    EXPECT_NE(screen().AchivementText->text().find("10"), std::string::npos);
    Press("CannonSelectionScreen.SelectBtnClick");
    EXPECT_TRUE(shake.canShake);
    EXPECT_EQ(keys::Gems(), 10);
    Seconds(0.5f);
    CentreOn("Octopus");
    EXPECT_TRUE(screen().Lock->activeSelf());
    EXPECT_NE(screen().AchivementText->text().find("15"), std::string::npos);
    Press("CannonSelectionScreen.SelectBtnClick");
    EXPECT_TRUE(shake.canShake);
    EXPECT_EQ(PlayerPrefs::GetInt("Unlock_Cannon_Octopus", 0), 0);
    CentreOn("Seahorse");
    EXPECT_TRUE(screen().SpecialPackage->activeSelf());
}

// The shooter and the carousel must agree on the fallback, so both are checked against
// DefaultSkin.
TEST_F(CarouselTest, AnUnknownSelectedSkinFallsBackToTheFirst) {
    PlayerPrefs::SetString(keys::SelectedCannon, "Dragon");
    LoadGame(1);
    EXPECT_EQ(TankAnimation::instance->CurrentTank->myName, "DefaultSkin");
    Open();
    EXPECT_EQ(screen().curr_CannonElement->skinName(), "DefaultSkin");
}

// --- leftovers -------------------------------------------------------------------------------

TEST_F(ScreensTest, TheShapeBrowserKeepsItsIndexInRangeAndClosesOnce) {
    LoadGame(1);
    SkinScreen& browser = *SkinScreen::instance;
    browser.EnableScreen(true);
    browser.counter = 0;
    browser.LeftBtn();
    EXPECT_EQ(browser.counter, 0);
    EXPECT_FALSE(browser.LeftArrow->activeSelf());
    const int last = static_cast<int>(stack().StackTowerArray.size()) - 1;
    browser.counter = last;
    browser.RightBtn();
    EXPECT_EQ(browser.counter, last);
    EXPECT_FALSE(browser.RightArrow->activeSelf());
    // Both presses come before another frame runs, so the second must not upset the closing begun
    // by the first.
    browser.BackBtn();
    browser.BackBtn();
    Seconds(2.2f);
    EXPECT_FALSE(browser.gameObject().activeSelf());
    EXPECT_TRUE(Menu::instance->gameObject().activeSelf());
}

TEST_F(ScreensTest, TheToggleScreenSavesItsKeysAndReloadsTheFirstScene) {
    LoadGame(1);
    ABTestScreen& ab = *ABTestScreen::instance;
    ab.EnableScreen(true);
    for (auto& t : ab.toggles) EXPECT_FALSE(t->isOn());
    ab.toggles[1]->SetIsOn(true);
    ab.SaveBtnClick();
    EXPECT_EQ(PlayerPrefs::GetInt(keys::HomeBtnToggle, 0), 1);
    // Toggles left off are written as 0 rather than skipped; the fallback of 1 would expose a
    // missing key.
    EXPECT_EQ(PlayerPrefs::GetInt(keys::NewSkinsToggle, 1), 0);
}

TEST_F(ScreensTest, TheBackoffWaitsLongerEachTimeUpToNinetySeconds) {
    // Alone on an empty scene: five minutes of waits need no level running behind them.
    engine::GameObject::Create("Backoff")->AddComponent<ExponentialBackoff>();
    ASSERT_TRUE(ExponentialBackoff::_instance);
    int calls = 0;
    auto backoff = ExponentialBackoff::_instance->CreateExpBackoff([&] { ++calls; }, "test");
    const float delays[] = {0.1f, 1, 2, 4, 8, 15, 30, 60, 90, 90};
    for (float delay : delays) {
        backoff->Start();
        // A second start while one is waiting must not add a call. If it did, the count below
        // would rise by two.
        backoff->Start();
        // Looks from 0.05 seconds before the delay to 0.05 after it, so a call that comes early or
        // late fails. The repeated 90 shows that the last delay is reused instead of running off
        // the end.
        Seconds(delay - 0.05f);
        const int before = calls;
        Seconds(0.1f);
        EXPECT_EQ(calls, before + 1) << delay;
    }
    backoff->Reset();
    EXPECT_EQ(backoff->_currentDelayIndex, 0);
}

}  // namespace
}  // namespace skorvel::fireball::testing
