/*
 * Checks the date and time types first, then the clock that hands out the current instant.
 * DateTime and TimeSpan are tested through their tick counts, where out-of-range input is logged
 * and gives a fixed fallback value. The clock is shared by the whole process and runs either on
 * the host's time or on a simulated time that moves when a test advances or sets it. The two
 * fixtures therefore return it to the host after each test, and the zone fixture also restores the
 * TZ variable.
 */
#include "platform/core/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/StaticState.h"

namespace engine {
namespace {

// Counts logged errors for as long as it lives. The sink captures this, so the destructor has to
// remove it before the counter is gone.
struct ErrorCount {
    // Declared before token, so the count is already 0 when the sink is registered.
    int errors = 0;
    int token;
    ErrorCount()
        : token(Debug::AddSink([this](LogLevel level, std::string_view, bool) {
              if (level == LogLevel::Error) ++errors;
          })) {}
    ~ErrorCount() { Debug::RemoveSink(token); }
};

TEST(DateTime, CalendarFacts) {
    EXPECT_EQ(DateTime(2026, 12, 26).DayOfWeek(), DayOfWeek::Saturday);
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(1970, 1, 1).DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(DateTime(2000, 2, 29).DayOfWeek(), DayOfWeek::Tuesday);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    // 31 days of January and 28 of February put 1 March on day 60.
    EXPECT_EQ(DateTime(2026, 3, 1).DayOfYear(), 60);
    EXPECT_EQ(DateTime(1970, 1, 1).ticks, DateTime::kUnixEpochTicks);
    // A millisecond has 10,000 ticks, so 9,999 more than the last whole one is the last tick of
    // the calendar.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999).ticks, DateTime::kMaxTicks);

    for (int year : {2000, 2024, 1600, 4}) EXPECT_TRUE(DateTime::IsLeapYear(year)) << year;
    // 1900 and 2100 divide by 100 but not by 400, unlike 1600 and 2000 above.
    for (int year : {1900, 2023, 2100, 1}) EXPECT_FALSE(DateTime::IsLeapYear(year)) << year;
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 12), 31);
}

TEST(DateTime, PartsRoundTripAcrossTheCalendar) {
    // Walk the whole calendar a day at a time: parts read back, weekdays and days of the year
    // step by one, so any slip in the day-count arithmetic shows at the day it happens.
    const DateTime first(1, 1, 1, 13, 14, 15, 16);
    int expectedWeekday = int(DayOfWeek::Monday);
    int expectedDayOfYear = 1;
    int lastYear = 1;
    // The bound keeps AddTicks from running past the maximum. The last day checked is 30 December
    // 9999.
    for (DateTime t = first; t.ticks <= DateTime::kMaxTicks - kTicksPerDay; t = t.AddTicks(kTicksPerDay)) {
        if (t.Year() != lastYear) {
            // The counter was already raised after the last day of the old year, hence the + 1: it
            // stands at 366 after a common year and 367 after a leap year.
            ASSERT_EQ(expectedDayOfYear, (DateTime::IsLeapYear(lastYear) ? 366 : 365) + 1) << lastYear;
            lastYear = t.Year();
            expectedDayOfYear = 1;
        }
        const DateTime rebuilt(t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second(),
                               t.Millisecond());
        // ASSERT ends the walk at the first bad day, where EXPECT could report a failure for
        // millions of days.
        ASSERT_EQ(rebuilt.ticks, t.ticks) << t.Year() << '-' << t.Month() << '-' << t.Day();
        ASSERT_EQ(int(t.DayOfWeek()), expectedWeekday) << t.Year() << '-' << t.Month() << '-' << t.Day();
        ASSERT_EQ(t.DayOfYear(), expectedDayOfYear) << t.Year() << '-' << t.Month() << '-' << t.Day();
        // Relies on the enum numbering the weekdays 0 to 6 in week order.
        expectedWeekday = (expectedWeekday + 1) % 7;
        ++expectedDayOfYear;
    }
    EXPECT_EQ(lastYear, 9999);
}

// Each row has one part out of range, so eight rows give eight errors. The ticks fall back to 0
// but the requested kind is kept.
TEST(DateTime, PartsOutOfRangeAreLoggedAndGiveMinValue) {
    ErrorCount log;
    const int bad[][7] = {{2026, 13, 1, 0, 0, 0, 0},   {2026, 2, 29, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0, 0},
                          {10000, 1, 1, 0, 0, 0, 0},   {2026, 1, 1, 24, 0, 0, 0}, {2026, 1, 1, 0, 60, 0, 0},
                          {2026, 1, 1, 0, 0, 0, 1000}, {2026, 1, 0, 0, 0, 0, 0}};
    for (const auto& p : bad) {
        const DateTime t(p[0], p[1], p[2], p[3], p[4], p[5], p[6], DateTimeKind::Utc);
        EXPECT_EQ(t.ticks, 0) << p[0] << '-' << p[1] << '-' << p[2];
        EXPECT_EQ(t.kind, DateTimeKind::Utc);
    }
    EXPECT_EQ(log.errors, 8);
    // Starts at 5 ticks, so the check below can tell that a failed TryCreate leaves the output as
    // it was.
    DateTime out(5, DateTimeKind::Local);
    EXPECT_FALSE(DateTime::TryCreate(2026, 2, 29, 0, 0, 0, 0, DateTimeKind::Utc, out));
    EXPECT_EQ(out.ticks, 5);
    EXPECT_EQ(log.errors, 8);  // the quiet form logs nothing
}

TEST(DateTime, Arithmetic) {
    const DateTime jan31(2024, 1, 31, 10, 30, 0, DateTimeKind::Local);
    // The day is cut to the length of the target month, so 31 January plus one month is 29
    // February in a leap year. The time of day and the kind carry over.
    EXPECT_EQ(jan31.AddMonths(1), DateTime(2024, 2, 29, 10, 30, 0));
    EXPECT_EQ(jan31.AddMonths(1).kind, DateTimeKind::Local);
    EXPECT_EQ(jan31.AddMonths(3), DateTime(2024, 4, 30, 10, 30, 0));
    EXPECT_EQ(jan31.AddMonths(-2), DateTime(2023, 11, 30, 10, 30, 0));
    // Thirteen months back crosses two year ends, from January 2024 to December 2022, where day 31
    // exists and is kept.
    EXPECT_EQ(jan31.AddMonths(-13), DateTime(2022, 12, 31, 10, 30, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
    EXPECT_EQ(DateTime(2026, 12, 31, 23, 0, 0).AddHours(1.5), DateTime(2027, 1, 1, 0, 30, 0));
    EXPECT_EQ(DateTime(2026, 3, 1).AddDays(-1), DateTime(2026, 2, 28));
    EXPECT_EQ(DateTime(2026, 1, 1).AddDays(0.5), DateTime(2026, 1, 1, 12, 0, 0));
    // 1.6e-7 s is 1.6 ticks, which rounds to 2.
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(1e-7 * 1.6).ticks,
              DateTime(2026, 1, 1).ticks + 2);  // nearest tick
    EXPECT_EQ(DateTime(2026, 1, 1).AddMilliseconds(-1), DateTime(2025, 12, 31, 23, 59, 59, 999));

    const DateTime a(2026, 12, 26, 9, 0, 0), b(2026, 12, 24, 18, 30, 15, 250);
    // From the 24th at 18:30:15.250 to the 26th at 09:00 is 38 h 29 min 44.75 s, so the parts read
    // 1 day, 14 h, 29 min, 44 s and 750 ms.
    const TimeSpan d = a - b;
    EXPECT_EQ(d.Days(), 1);
    EXPECT_EQ(d.Hours(), 14);
    EXPECT_EQ(d.Minutes(), 29);
    EXPECT_EQ(d.Seconds(), 44);
    EXPECT_EQ(d.Milliseconds(), 750);
    EXPECT_DOUBLE_EQ(d.TotalHours(), 38.49576388888889);
    EXPECT_EQ(b + d, a);
    EXPECT_EQ(a - d, b);
    EXPECT_LT(b, a);
    EXPECT_EQ(a.Date(), DateTime(2026, 12, 26));
    EXPECT_EQ(b.TimeOfDay(),
              TimeSpan::FromHours(18) + TimeSpan::FromMinutes(30) + TimeSpan::FromSeconds(15.25));
    // Comparisons look at ticks only.
    EXPECT_EQ(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc),
              DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Local));

    // Created here so that it counts just the four calls below. Each would leave the calendar, so
    // it logs one error and stops at the nearer end instead of wrapping.
    ErrorCount log;
    EXPECT_EQ(DateTime::MaxValue().AddSeconds(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime(9999, 12, 1).AddMonths(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime(1, 1, 1).AddYears(-1), DateTime::MinValue());
    EXPECT_EQ(log.errors, 4);
}

TEST(TimeSpan, ComponentsTotalsAndConversions) {
    // A negative span has negative parts: -90.5 minutes is -1 h, -30 min and -30 s, which add up
    // to the whole.
    const TimeSpan back = -TimeSpan::FromMinutes(90.5);
    EXPECT_EQ(back.Hours(), -1);
    EXPECT_EQ(back.Minutes(), -30);
    EXPECT_EQ(back.Seconds(), -30);
    EXPECT_EQ(back.Duration(), TimeSpan::FromSeconds(5430));
    EXPECT_DOUBLE_EQ(back.TotalMinutes(), -90.5);
    EXPECT_EQ(TimeSpan::FromDays(1.25).TotalHours(), 30.0);
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).ticks, 15'000);
    EXPECT_EQ(TimeSpan::FromSeconds(-0.00000005).ticks, -1);  // half a tick rounds away from zero

    // NaN has no nearest tick and becomes 0, while values too large for 64 bits stop at the limit
    // on their side. All three are logged.
    ErrorCount log;
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")).ticks, 0);
    EXPECT_EQ(TimeSpan::FromDays(1e300).ticks, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(TimeSpan::FromDays(-1e300).ticks, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(log.errors, 3);
}

TEST(DateTime, UnixTime) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime::UnixEpoch());
    EXPECT_EQ(DateTime::FromUnixSeconds(0).kind, DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixSeconds(1'798'275'600), DateTime(2026, 12, 26, 9, 0, 0));
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1), DateTime(1969, 12, 31, 23, 59, 59, 999));
    EXPECT_EQ(DateTime(2026, 12, 26, 9, 0, 0, DateTimeKind::Utc).ToUnixSeconds(), 1'798'275'600);
    // Floors, so half a second before the epoch is second -1.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), -1);
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixMilliseconds(), -500);
    // Turning this many seconds into ticks would overflow 64 bits, so the result has to be held to
    // the calendar's ends.
    EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<int64_t>::max()), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<int64_t>::min()), DateTime::MinValue());
}

// Starts at 09:00 UTC with an offset of nine hours, so local time reads 18:00. Without the
// TearDown, later tests would inherit the stopped clock.
class SimulatedClock : public ::testing::Test {
protected:
    const DateTime start{2026, 12, 26, 9, 0, 0, DateTimeKind::Utc};
    void SetUp() override { Clock::UseSimulated(start, TimeSpan::FromHours(9)); }
    void TearDown() override { Clock::UseHost(); }
};

TEST_F(SimulatedClock, StandsStillUntilAdvanced) {
    EXPECT_TRUE(Clock::IsSimulated());
    EXPECT_EQ(Clock::UtcNow(), start);
    EXPECT_EQ(Clock::UtcNow().kind, DateTimeKind::Utc);
    EXPECT_EQ(Clock::Now(), DateTime(2026, 12, 26, 18, 0, 0));
    EXPECT_EQ(Clock::Now().kind, DateTimeKind::Local);
    EXPECT_EQ(Clock::UtcOffset(), TimeSpan::FromHours(9));
    EXPECT_EQ(Clock::Today(), DateTime(2026, 12, 26));

    // Sixty frames of 1/60 s make exactly one second, and an hour of them drifts by no tick.
    for (int frame = 0; frame < 60; ++frame) Clock::Advance(1.0 / 60);
    EXPECT_EQ(Clock::UtcNow(), start.AddSeconds(1));
    // A frame is 166,666.67 ticks. Rounding every frame to 166,667 would be 20 ticks too far after
    // one second, so the clock must carry the fraction. With the first 60, this makes 216,000
    // frames, or 3,600 s.
    for (int frame = 0; frame < 60 * 3599; ++frame) Clock::Advance(1.0 / 60);
    EXPECT_EQ(Clock::UtcNow(), start.AddHours(1));
    EXPECT_EQ(Clock::Now(), DateTime(2026, 12, 26, 19, 0, 0));
}

TEST_F(SimulatedClock, SetJumpsBothWaysAndAdvanceContinuesFromThere) {
    Clock::Advance(30);
    // Replaces the time outright, so the 30 s advanced before it leave no trace in the later
    // values.
    Clock::Set(DateTime(2026, 12, 25, 8, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 12, 25, 8, 0, 0));
    Clock::Advance(2.5);
    EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 12, 25, 8, 0, 2, 500));
    Clock::Advance(-10);
    EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 12, 25, 7, 59, 52, 500));
    ErrorCount log;
    // Neither NaN nor 1e300 can be added: each logs one error and the clock stays where it was.
    Clock::Advance(std::nan(""));
    Clock::Advance(1e300);
    EXPECT_EQ(log.errors, 2);
    EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 12, 25, 7, 59, 52, 500));
    // A Local instant is taken at the simulated offset.
    Clock::Set(DateTime(2027, 1, 1, 0, 0, 0, DateTimeKind::Local));
    // Midnight at nine hours ahead of UTC is 15:00 UTC on the day before.
    EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 12, 31, 15, 0, 0));
    EXPECT_EQ(Clock::Now(), DateTime(2027, 1, 1));
}

TEST_F(SimulatedClock, ConversionsUseTheSimulatedZone) {
    const DateTime utc(2026, 6, 1, 20, 0, 0, DateTimeKind::Utc);
    const DateTime local = Clock::ToLocal(utc);
    // 20:00 plus nine hours crosses midnight, so the date moves on as well.
    EXPECT_EQ(local, DateTime(2026, 6, 2, 5, 0, 0));
    EXPECT_EQ(local.kind, DateTimeKind::Local);
    EXPECT_EQ(Clock::ToUtc(local), utc);
    EXPECT_EQ(Clock::ToUtc(local).kind, DateTimeKind::Utc);
    EXPECT_EQ(Clock::ToLocal(local), local);  // already local
    EXPECT_EQ(Clock::ToUtc(utc), utc);
    // Unspecified reads as UTC going to local and as local going to UTC.
    const DateTime plain(2026, 6, 1, 12, 0, 0);
    EXPECT_EQ(Clock::ToLocal(plain), DateTime(2026, 6, 1, 21, 0, 0));
    EXPECT_EQ(Clock::ToUtc(plain), DateTime(2026, 6, 1, 3, 0, 0));
    EXPECT_EQ(plain.ToLocalTime(), Clock::ToLocal(plain));
    EXPECT_EQ(plain.ToUniversalTime(), Clock::ToUtc(plain));
    EXPECT_EQ(DateTime(1970, 1, 1, 9, 0, 0, DateTimeKind::Local).ToUnixSeconds(), 0);
    // Without a kind the value is read as UTC here, giving 9 * 3600, although ToUtc above reads
    // such a value as local.
    EXPECT_EQ(DateTime(1970, 1, 1, 9, 0, 0).ToUnixSeconds(), 9 * 3600);
}

TEST_F(SimulatedClock, StaticResetReturnsToTheHostClock) {
    StaticState::ResetAll();
    EXPECT_FALSE(Clock::IsSimulated());
    // The simulated start would pass this check too, so it is IsSimulated that proves the switch.
    EXPECT_GT(Clock::UtcNow(), DateTime(2020, 1, 1));
}

// Sets TZ for the test and puts the old value back.
class HostZone : public ::testing::Test {
protected:
    // Stays empty if TZ was not set, so TearDown can remove the variable rather than leave it set
    // to something.
    std::optional<std::string> saved;
    // Call it once per test, since a second call would save the first test zone as the old value.
    // The old text is copied because setenv may invalidate what getenv returned.
    void UseZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) saved = old;
        setenv("TZ", zone, 1);
        // Makes the C library read the changed TZ.
        tzset();
    }
    void TearDown() override {
        if (saved)
            setenv("TZ", saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        Clock::UseHost();
    }
};

TEST_F(HostZone, OffsetsFollowTheHostZoneAndItsSummerTime) {
    // Central European rules, spelled out so no zone database is needed.
    UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
    Clock::UseHost();
    const DateTime winter(2026, 1, 15, 12, 0, 0, DateTimeKind::Utc);
    const DateTime summer(2026, 7, 15, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(Clock::UtcOffsetAt(winter), TimeSpan::FromHours(1));
    EXPECT_EQ(Clock::UtcOffsetAt(summer), TimeSpan::FromHours(2));
    EXPECT_EQ(Clock::ToLocal(summer), DateTime(2026, 7, 15, 14, 0, 0));
    EXPECT_EQ(Clock::ToUtc(DateTime(2026, 7, 15, 14, 0, 0, DateTimeKind::Local)), summer);
    EXPECT_EQ(Clock::ToUtc(DateTime(2026, 1, 15, 13, 0, 0, DateTimeKind::Local)), winter);
    // Local wall times on either side of the spring change-over (02:00 -> 03:00 on 29 March).
    EXPECT_EQ(Clock::UtcOffsetAt(DateTime(2026, 3, 29, 1, 30, 0, DateTimeKind::Local)),
              TimeSpan::FromHours(1));
    // Clocks jump from 02:00 to 03:00, so 03:30 is half an hour into summer time.
    EXPECT_EQ(Clock::UtcOffsetAt(DateTime(2026, 3, 29, 3, 30, 0, DateTimeKind::Local)),
              TimeSpan::FromHours(2));

    const TimeSpan offsetNow = Clock::UtcOffset();
    // This part uses the real date, so either offset may be right on the day the test runs.
    EXPECT_TRUE(offsetNow == TimeSpan::FromHours(1) || offsetNow == TimeSpan::FromHours(2));
    const TimeSpan localMinusUtc = Clock::Now() - Clock::UtcNow();
    // Now and UtcNow are read one after the other, so their difference may miss the offset by a
    // moment.
    EXPECT_NEAR(localMinusUtc.TotalSeconds(), offsetNow.TotalSeconds(), 5.0);

    // Advance is the runner's; the host clock ignores it. Set enters simulated time at the
    // host's offset.
    const DateTime before = Clock::UtcNow();
    Clock::Advance(3600);
    // Host time moves on between the two reads, so the check allows up to a minute but would catch
    // the 3,600 s.
    EXPECT_LT(Clock::UtcNow() - before, TimeSpan::FromMinutes(1));
    Clock::Set(DateTime(2026, 12, 26, 9, 0, 0, DateTimeKind::Utc));
    EXPECT_TRUE(Clock::IsSimulated());
    EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 12, 26, 9, 0, 0));
    // The offset is the one in force when Set was called, not the one for the December date that
    // was set.
    EXPECT_EQ(Clock::UtcOffset(), offsetNow);
}

}  // namespace
}  // namespace engine
