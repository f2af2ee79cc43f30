// Saved values: defaults of a fresh installation, coins, timers, the first-start day in ISO 8601
// and what happens to a stored date that does not read, temporary values, the ad facade's pacing.
#include <cstdint>

#include "BallDownFixture.h"
#include "games/balldown/ADs.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/core/StaticState.h"
#include "shell/OwnedKeys.h"

namespace skorvel::balldown::testing {
namespace {

using engine::PlayerPrefs;

using StatsTest = BallDownApp;

// A new app run: class-level state starts afresh, the stored preferences come back as they were.
void Relaunch() {
    // The values are read before the reset and written back after it, because the reset does not
    // keep them. Just these two keys are carried over, so a test that relies on another stored
    // value across a relaunch has to add it here.
    const std::string first = PlayerPrefs::GetString(Stats::kFirstStartKey);
    const bool pressed = PlayerPrefs::HasKey(Stats::kInstagramPressedKey);
    engine::StaticState::ResetAll();
    // An empty value is not written back, so a first-start day that was absent stays absent and is
    // not turned into an unreadable one.
    if (!first.empty()) PlayerPrefs::SetString(Stats::kFirstStartKey, first);
    if (pressed) PlayerPrefs::SetInt(Stats::kInstagramPressedKey, 1);
}

TEST_F(StatsTest, AFreshInstallationStartsAtLevelOneWithAHundredCoinsAndSound) {
    Stats& s = Stats::Instance();
    EXPECT_EQ(s.level(), 1);
    EXPECT_EQ(s.scores(), 0);
    EXPECT_EQ(s.bestScores(), 0);
    EXPECT_EQ(s.coins(), 100);
    EXPECT_FALSE(s.muteSFX());
    EXPECT_FALSE(s.adsRemoved());
    EXPECT_EQ(s.adCounter(), 0);
    s.SetLevel(7);
    s.SetMuteSFX(true);
    // The key names are spelled out instead of using the constants. Saved games hold their values
    // under these names, so a changed name would lose them, and it fails here.
    EXPECT_EQ(PlayerPrefs::GetInt("curr_level"), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("sfx_mute"), 1);
    // Every key the game writes is registered as its own.
    for (const char* key : {Stats::kLevelKey, Stats::kScoresKey, Stats::kBestScoresKey, Stats::kCoinsKey,
                            Stats::kFirstStartKey, Stats::kRateUsShowedKey, Stats::kQualityTestKey})
        EXPECT_TRUE(IsAppOwnedPrefKey(key)) << key;
    // A timer is stored under "timer_" plus its name, so "gift" needs "timer_gift" to be
    // registered as well.
    EXPECT_TRUE(IsAppOwnedPrefKey("timer_gift"));
}

TEST_F(StatsTest, CoinsAreSpentOnlyWhenThereAreEnough) {
    Stats& s = Stats::Instance();
    // The exact amount is enough: 100 out of 100 leaves 0.
    EXPECT_TRUE(s.SpendCoins(100));
    EXPECT_EQ(s.coins(), 0);
    s.SetCoins(99);
    // One coin short refuses the whole purchase and takes nothing.
    EXPECT_FALSE(s.SpendCoins(100));
    EXPECT_EQ(s.coins(), 99);
}

TEST_F(StatsTest, TimersCountDownInWholeSecondsPastZero) {
    Stats& s = Stats::Instance();
    // A timer that was never set reads 0, so HasTimer is what goes with a running one.
    EXPECT_EQ(s.GetTimer("gift"), 0);
    EXPECT_FALSE(s.HasTimer("gift"));
    s.SetTimer("gift", 10);
    EXPECT_EQ(s.GetTimer("gift"), 10);
    EXPECT_TRUE(s.HasTimer("gift"));
    engine::Clock::Advance(4.5);
    // 5.5 seconds remain and the count gives 5, dropping the fraction.
    EXPECT_EQ(s.GetTimer("gift"), 5);
    engine::Clock::Advance(8.0);
    // 12.5 seconds have passed, so the rest is -2.5. It is cut towards zero to -2, not rounded
    // down to -3, and a timer past zero no longer counts as present.
    EXPECT_EQ(s.GetTimer("gift"), -2);
    EXPECT_FALSE(s.HasTimer("gift"));
    // Stored in ISO 8601, whatever the device's language.
    engine::DateTime stored;
    EXPECT_TRUE(engine::Format::TryParseIso8601(PlayerPrefs::GetString("timer_gift"), stored));
    PlayerPrefs::SetString("timer_gift", "14/03/2026 09:00:20");
    // A stored date in another format is treated like no timer at all.
    EXPECT_EQ(s.GetTimer("gift"), 0);
    // A date centuries away counts as far as a count goes.
    PlayerPrefs::SetString("timer_gift", "9999-12-31T23:59:59Z");
    // The distance is roughly 250 billion seconds, far more than a 32-bit count holds, so the
    // result stops at the maximum instead of wrapping to a negative number.
    EXPECT_EQ(s.GetTimer("gift"), INT32_MAX);
}

TEST_F(StatsTest, TheFirstStartDayIsWrittenOnceAndCountsWholeDays) {
    // The first access to the instance writes the day, so this call has to come before the
    // preference is read.
    Stats::Instance();
    const std::string first = PlayerPrefs::GetString(Stats::kFirstStartKey);
    engine::DateTime at;
    ASSERT_TRUE(engine::Format::TryParseIso8601(first, at));
    EXPECT_EQ(Stats::Instance().DaysFromStart(), 0);
    engine::Clock::Advance(2.5 * 86400.0);
    // Two and a half days count as 2, since unfinished days are dropped.
    EXPECT_EQ(Stats::Instance().DaysFromStart(), 2);
    // A new run reads the stored day instead of writing a new one.
    Relaunch();
    engine::Clock::UseSimulated(engine::DateTime(2026, 3, 20, 9, 0, 0, engine::DateTimeKind::Utc), {});
    // From 14 March to 20 March, both at nine, is 6 days. A run that had written a new day would
    // give 0 here.
    EXPECT_EQ(Stats::Instance().DaysFromStart(), 6);
    EXPECT_EQ(PlayerPrefs::GetString(Stats::kFirstStartKey), first);
}

TEST_F(StatsTest, AStoredDayThatDoesNotReadCountsFromNowAndIsWrittenAgain) {
    // A regional format, an empty value, plain text, and a well-formed date that does not exist,
    // as February has no 30th.
    for (const char* stored : {"3/14/2026 9:00:00 AM", "", "yesterday", "2026-02-30T10:00:00"}) {
        // The reset makes the next access build Stats anew. The bad value therefore has to be
        // stored after the reset and before that access.
        engine::StaticState::ResetAll();
        engine::Clock::UseSimulated(engine::DateTime(2026, 3, 14, 9, 0, 0, engine::DateTimeKind::Utc), {});
        PlayerPrefs::SetString(Stats::kFirstStartKey, stored);
        // Listening starts before the first access to Stats, which is where the message is logged.
        LogLines logs(engine::LogLevel::Info);
        EXPECT_EQ(Stats::Instance().DaysFromStart(), 0) << stored;
        engine::DateTime rewritten;
        EXPECT_TRUE(engine::Format::TryParseIso8601(PlayerPrefs::GetString(Stats::kFirstStartKey), rewritten)) << stored;
        EXPECT_TRUE(logs.Has("unreadable first start day")) << stored;
    }
}

TEST_F(StatsTest, TemporaryValuesVanishWithTheAppRunPreferencesStay) {
    Stats::Instance().SetTempVar("x", 5);
    Stats::Instance().SetParam("instagram_pressed", 1);
    EXPECT_EQ(Stats::Instance().GetTempVarInt("x", 0), 5);
    // The stored value is an integer, so asking for a float returns the given default of 2.5 and
    // not a converted 5.
    EXPECT_EQ(Stats::Instance().GetTempVarFloat("x", 2.5f), 2.5f);  // not a float
    Relaunch();
    EXPECT_FALSE(Stats::Instance().HasTempVar("x"));
    // This preference survives because Relaunch carries it over; the temporary value has no such
    // path.
    EXPECT_TRUE(Stats::Instance().HasParam("instagram_pressed"));
    // A missing counter starts from 0 and the new value is returned: 0 + 2 is 2, then 2 + 1 is 3.
    EXPECT_EQ(Stats::Instance().ParamIncInt("ad_impr_banner", 2), 2);
    EXPECT_EQ(Stats::Instance().ParamIncInt("ad_impr_banner", 1), 3);
}

TEST_F(StatsTest, TheAdFacadeShowsNothingOnADeviceAndPacesByItsCounter) {
    ADs& ads = ADs::Instance();
    int calls = 0;
    EXPECT_FALSE(ads.HasInterstitial());
    EXPECT_FALSE(ads.ShowInterstitial());
    EXPECT_FALSE(ads.HasRewardedVideo());
    EXPECT_FALSE(ads.ShowRewardedVideo([&](int) { ++calls; }));
    // A video that is not shown must not run its callback, as the callback stands for a finished
    // view.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(ads.ShowBanner(false));
    // No remote settings: counter 0 is refused, then the 44 s interval is asked for.
    engine::Application::SetEditor(true);
    EXPECT_FALSE(ads.ShowInterstitialAuto());
    EXPECT_TRUE(ads.ShowInterstitialAuto());
    EXPECT_FALSE(ads.ShowInterstitialAuto());  // within 44 s
    // The counter rises on refused calls too: one refused at counter 0, one shown, one refused by
    // the interval.
    EXPECT_EQ(Stats::Instance().adCounter(), 3);
    EXPECT_FALSE(ads.ShowInterstitialInterval(44));
    // One second past the 44-second interval, measured from the ad shown above.
    Seconds(45.0f);
    EXPECT_TRUE(ads.ShowInterstitialInterval(44));
    EXPECT_TRUE(ads.ShowRewardedVideo([&](int) { ++calls; }));
    EXPECT_EQ(calls, 1);
    Stats::Instance().SetAdsRemoved(true);
    EXPECT_FALSE(ads.ShowInterstitialAuto());
    // Removed ads are checked before counting, so the refused call leaves the counter at 3.
    EXPECT_EQ(Stats::Instance().adCounter(), 3);
    EXPECT_FALSE(ads.ShowBanner(false));
    // The editor flag is global, so it is switched back off at the end of the test.
    engine::Application::SetEditor(false);
}

}  // namespace
}  // namespace skorvel::balldown::testing
