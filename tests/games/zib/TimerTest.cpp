#include "ZibFixture.h"
#include "games/zib/CustomTimer.h"
#include "platform/ui/Text.h"

namespace skorvel::zib::testing {

using engine::DateTime;
using engine::TimeSpan;
using Format = CustomTimer::CustomTimerFormat;

TEST(ZibTimer, RemainingTimeFormats) {
    struct Case {
        double seconds;
        const char* hours;
        const char* minutes;
    };
    const Case cases[] = {{90061, "1:01:01", "01:01"}, {59, "0:00:59", "00:59"}, {3600, "1:00:00", "00:00"},
                          {86399, "23:59:59", "59:59"}};
    for (const Case& c : cases) {
        EXPECT_EQ(CustomTimer::FormatRemaining(TimeSpan::FromSeconds(c.seconds), Format::H_MM_SS), c.hours);
        EXPECT_EQ(CustomTimer::FormatRemaining(TimeSpan::FromSeconds(c.seconds), Format::MM_SS), c.minutes);
    }
}

// The stored end time is a local instant kept as UTC ticks under a top-bit marker; what cannot be
// read, or lies outside the calendar, reads as no end time instead of breaking the start.
TEST(ZibTimer, StoredEndTimesRoundTripAndDamagedOnesReadAsNone) {
    engine::Clock::UseSimulated(DateTime(2026, 12, 26, 9, 0, 0, engine::DateTimeKind::Utc), TimeSpan::FromHours(3));
    const DateTime end = engine::Clock::Now().AddSeconds(300);
    const std::string stored = CustomTimer::EncodeTimestamp(end);
    EXPECT_EQ(stored.front(), '-') << "the marker bit makes the text negative";
    ASSERT_TRUE(CustomTimer::DecodeTimestamp(stored));
    EXPECT_EQ(CustomTimer::DecodeTimestamp(stored)->ticks, end.ticks);
    for (const char* damaged : {"0", "", "abc", "12abc", "1.5", "99999999999999999999", "9223372036854775807", "-1"})
        EXPECT_FALSE(CustomTimer::DecodeTimestamp(damaged)) << damaged;
    engine::Clock::UseHost();
}

// A wait that ends while the scene is open fires once and leaves its labels alone; one that ended
// while the app was closed does not fire and reads ready.
TEST_F(ZibTest, TimersFireOnceForAWaitThatEndsInTheScene) {
    engine::PlayerPrefs::SetString("zibGiftTimer", CustomTimer::EncodeTimestamp(engine::Clock::Now().AddSeconds(-50)));
    engine::PlayerPrefs::SetString("zibWordTimer", "not a number");
    LoadGame();
    EXPECT_TRUE(gs().giftTimer->Ready());
    EXPECT_TRUE(gs().wordTimer->Ready()) << "a damaged end time is no wait";
    int fired = 0;
    CustomTimer& t = *gs().wordTimer;
    t.readyCallback.AddListener([&] { ++fired; });
    engine::Text* label = t.observers.front().textField.Get();
    t.Reset(3);
    EXPECT_FALSE(t.Ready());
    EXPECT_EQ(label->text(), "00:03");
    Seconds(2.0f);
    EXPECT_EQ(label->text(), "00:01");
    std::string before = label->text();
    while (!t.Ready()) {
        before = label->text();
        Step();
    }
    EXPECT_EQ(label->text(), before) << "the firing does not refresh the labels";
    Seconds(2.0f);
    EXPECT_EQ(fired, 1);
    t.Reset(100);
    t.Reset(0);
    EXPECT_EQ(fired, 2) << "a reset to 0 ends a running wait at once";
    EXPECT_EQ(t.Init(), 0);
}

}  // namespace skorvel::zib::testing
