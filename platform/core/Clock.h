#pragma once
// Wall-clock time: DateTime and TimeSpan as 100-ns ticks since 0001-01-01 (proleptic Gregorian),
// and the Clock that reads them from the host or, in the runner, from a simulated time that moves
// with the frames. Comparisons look at ticks only, never at the kind.
#include <compare>
#include <cstdint>

namespace engine {

constexpr int64_t kTicksPerMillisecond = 10'000;
constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

struct TimeSpan {
    int64_t ticks = 0;

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan{ticks}; }
    // Rounded to the nearest tick; NaN or out of range is logged and gives zero or the limit.
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    constexpr double TotalMilliseconds() const { return double(ticks) / double(kTicksPerMillisecond); }
    constexpr double TotalSeconds() const { return double(ticks) / double(kTicksPerSecond); }
    constexpr double TotalMinutes() const { return double(ticks) / double(kTicksPerMinute); }
    constexpr double TotalHours() const { return double(ticks) / double(kTicksPerHour); }
    constexpr double TotalDays() const { return double(ticks) / double(kTicksPerDay); }

    // Components carry the sign of the whole span: -90 minutes is Hours() -1, Minutes() -30.
    constexpr int Days() const { return int(ticks / kTicksPerDay); }
    constexpr int Hours() const { return int(ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return int(ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return int(ticks / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return int(ticks / kTicksPerMillisecond % 1000); }

    constexpr TimeSpan Duration() const { return TimeSpan{ticks < 0 ? -ticks : ticks}; }
    constexpr TimeSpan operator-() const { return TimeSpan{-ticks}; }
    constexpr TimeSpan& operator+=(TimeSpan other) {
        ticks += other.ticks;
        return *this;
    }
    constexpr TimeSpan& operator-=(TimeSpan other) {
        ticks -= other.ticks;
        return *this;
    }
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan{a.ticks + b.ticks}; }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan{a.ticks - b.ticks}; }
    friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;
};

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

struct DateTime {
    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

    constexpr DateTime() = default;
    constexpr DateTime(int64_t ticks, DateTimeKind kind) : ticks(ticks), kind(kind) {}
    // Parts out of range (month 13, 30 February, hour 24, ...) are logged and give MinValue.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
        : DateTime(year, month, day, hour, minute, second, 0, kind) {}

    // The quiet form for parsers: false for parts out of range.
    static bool TryCreate(int year, int month, int day, int hour, int minute, int second, int millisecond,
                          DateTimeKind kind, DateTime& out);

    static constexpr DateTime MinValue() { return DateTime(0, DateTimeKind::Unspecified); }
    static constexpr DateTime MaxValue() { return DateTime(kMaxTicks, DateTimeKind::Unspecified); }
    static constexpr DateTime UnixEpoch() { return DateTime(kUnixEpochTicks, DateTimeKind::Utc); }
    static constexpr DateTime SpecifyKind(DateTime value, DateTimeKind kind) {
        return DateTime(value.ticks, kind);
    }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return int(ticks / kTicksPerHour % 24); }
    int Minute() const { return int(ticks / kTicksPerMinute % 60); }
    int Second() const { return int(ticks / kTicksPerSecond % 60); }
    int Millisecond() const { return int(ticks / kTicksPerMillisecond % 1000); }
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const { return DateTime(ticks - ticks % kTicksPerDay, kind); }
    TimeSpan TimeOfDay() const { return TimeSpan{ticks % kTicksPerDay}; }

    // Results past either end of the calendar are logged and clamped to it.
    DateTime Add(TimeSpan span) const { return AddTicks(span.ticks); }
    DateTime AddTicks(int64_t delta) const;
    DateTime AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }
    DateTime AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
    DateTime AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
    DateTime AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
    DateTime AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }
    // The day is clamped to the target month: 31 January plus a month is 28 or 29 February.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    // Unix time reads Utc and Unspecified values as UTC and converts Local ones first; floors.
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan{a.ticks - b.ticks}; }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.AddTicks(-b.ticks); }
};

// The app's wall clock. Host mode reads the system clock and zone; simulated mode (the runner)
// starts at a given instant with a fixed zone offset and moves only when told to. The reset
// registered with StaticState returns to host mode.
class Clock {
public:
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }

    // The local zone's offset now, and at a given time (a Utc value is an instant, a Local or
    // Unspecified one a local wall time).
    static TimeSpan UtcOffset();
    static TimeSpan UtcOffsetAt(DateTime value);

    // Local values come back unchanged; Unspecified is read as UTC, as DateTime.ToLocalTime does.
    static DateTime ToLocal(DateTime value);
    // Utc values come back unchanged; Unspecified is read as local time.
    static DateTime ToUtc(DateTime value);

    // A Local start is converted with the given offset; Unspecified is read as UTC.
    static void UseSimulated(DateTime utcStart, TimeSpan utcOffset);
    static void UseHost();
    static bool IsSimulated();
    // Moves simulated time on (or back, for a negative value); the host clock ignores it.
    static void Advance(double seconds);
    // Jumps to an instant, backwards too; from host mode this enters simulated mode at the
    // host's current offset.
    static void Set(DateTime utc);
};

}  // namespace engine
