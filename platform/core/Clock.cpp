/*
 * Turns calendar dates into 100-ns tick counts and back, and supplies the current time from either
 * the host or a simulated clock. Date parts pass through DaysFromCivil on the way in and
 * CivilFromDays on the way out, so a DateTime holds only ticks and a kind. One shared ClockState
 * decides the mode: the offset helpers and UtcNow look at it on each call, and the local and UTC
 * conversions go through those helpers. Advance has an effect only after UseSimulated or Set has
 * switched the clock to simulated mode.
 */
#include "platform/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include "platform/core/Debug.h"
#include "platform/core/StaticState.h"

namespace engine {
namespace {

constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;
// 0000-03-01 to 0001-01-01: the civil algorithm counts from a March so leap days fall last.
constexpr int64_t kDaysMarchZeroToYearOne = 306;
// 400 years of 365 days plus 97 leap days; the calendar repeats exactly after that many days.
constexpr int64_t kDaysPer400Years = 146'097;

// Days since 0001-01-01 for a valid date.
int64_t DaysFromCivil(int year, int month, int day) {
    // January and February count as the end of the previous year. 1970-01-01 gives y 1969, era 4,
    // yearOfEra 369, dayOfYear 306 and dayOfEra 135080, so the result is 4 * 146097 + 135080 - 306
    // = 719162.
    const int64_t y = year - (month <= 2 ? 1 : 0);
    const int64_t era = y / 400;  // y >= 0 for every year we accept
    const int64_t yearOfEra = y - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 0 for March,
    // 31 for April, 61 for May.
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * kDaysPer400Years + dayOfEra - kDaysMarchZeroToYearOne;
}

struct Civil {
    int year, month, day;
};

// The inverse of DaysFromCivil, for day counts from 0 up. Day 0 gives z 306, yearOfEra 0,
// dayOfYear 306 and mp 10, which comes out as 1 January of year 1.
Civil CivilFromDays(int64_t days) {
    const int64_t z = days + kDaysMarchZeroToYearOne;
    const int64_t era = z / kDaysPer400Years;
    const int64_t dayOfEra = z - era * kDaysPer400Years;
    // The divisions take out the leap days before dividing by 365. The last term matters only on
    // the final day of an era, a 29 February: 146096 - 100 + 4 - 1 = 145999 gives year 399, where
    // 146000 would give 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    const int year = int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// Limits a sum to the calendar without logging. The sum itself must already fit in 64 bits, so
// callers bound their inputs first.
int64_t ClampTicks(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::kMaxTicks); }

TimeSpan FromScaled(double value, double ticksPerUnit) {
    const double ticks = value * ticksPerUnit;
    if (std::isnan(ticks)) {
        Debug::LogError("TimeSpan: NaN is not a time span");
        return TimeSpan{};
    }
    // 2^63 is exactly representable; anything at or past it does not fit.
    constexpr double kLimit = 9'223'372'036'854'775'808.0;
    // Tested before rounding, because llround has no defined result for a value that does not fit
    // in 64 bits.
    if (ticks >= kLimit || ticks <= -kLimit) {
        Debug::LogError("TimeSpan: value out of range");
        return TimeSpan{ticks > 0 ? std::numeric_limits<int64_t>::max()
                                  : std::numeric_limits<int64_t>::min()};
    }
    return TimeSpan{std::llround(ticks)};
}

// In simulated mode the current instant is baseTicks + elapsedTicks + pendingTicks. The offset is
// fixed for the whole simulation, and host mode uses none of these numbers.
struct ClockState {
    bool simulated = false;
    int64_t baseTicks = 0;     // UTC instant simulated time was started or last set at
    int64_t elapsedTicks = 0;  // whole ticks advanced since then
    // The fraction of a tick carried between frames (in [0, 1)): 1/60 s is not a whole number
    // of ticks, and an hour of frames must still come out at exactly an hour.
    double pendingTicks = 0.0;
    int64_t offsetTicks = 0;
};

// A function-local static is built on first use, so code running during static initialisation can
// reach it in any order.
ClockState& State() {
    static ClockState state;
    return state;
}

[[maybe_unused]] const bool kClockResetRegistered = StaticState::Register([] { Clock::UseHost(); });

int64_t HostUtcTicks() {
    using Tick = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::kUnixEpochTicks + std::chrono::duration_cast<Tick>(sinceEpoch).count();
}

// Rounds towards minus infinity where C++ division rounds towards zero: -1 / 12 gives -1 here, not
// 0. Exact quotients are left alone.
int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The host zone's offset at a UTC instant.
int64_t HostOffsetAtUtc(int64_t utcTicks) {
    // Floored so that half a second before 1970 becomes second -1 rather than 0.
    const std::time_t seconds = std::time_t(FloorDiv(utcTicks - DateTime::kUnixEpochTicks, kTicksPerSecond));
    std::tm parts{};
    if (!localtime_r(&seconds, &parts)) return 0;
    // tm_gmtoff is in seconds east of UTC with daylight saving included, so one hour ahead, 3600,
    // becomes 36'000'000'000 ticks. A failed lookup above counts as UTC.
    return int64_t(parts.tm_gmtoff) * kTicksPerSecond;
}

int64_t OffsetAtUtc(int64_t utcTicks) {
    const ClockState& s = State();
    return s.simulated ? s.offsetTicks : HostOffsetAtUtc(utcTicks);
}

// The offset in force at a local wall time: guess the instant with the offset at the wall time
// read as UTC, then take the offset at that guess. Near a change-over this picks one side.
int64_t OffsetAtLocal(int64_t localTicks) {
    const ClockState& s = State();
    if (s.simulated) return s.offsetTicks;
    // In a zone one hour ahead, wall time 12:00 is first looked up as 12:00 UTC, giving +1 hour;
    // the answer is then the offset at 11:00 UTC.
    return HostOffsetAtUtc(localTicks - HostOffsetAtUtc(localTicks));
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double value) { return FromScaled(value, double(kTicksPerMillisecond)); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromScaled(value, double(kTicksPerSecond)); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromScaled(value, double(kTicksPerMinute)); }
TimeSpan TimeSpan::FromHours(double value) { return FromScaled(value, double(kTicksPerHour)); }
TimeSpan TimeSpan::FromDays(double value) { return FromScaled(value, double(kTicksPerDay)); }

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        Debug::LogError("DateTime.DaysInMonth: month must be 1 to 12");
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second, int millisecond,
                         DateTimeKind kind, DateTime& out) {
    // The month is checked before DaysInMonth is called, which keeps this form quiet: that call
    // logs a bad month. On failure out is left as it was.
    if (year < kMinYear || year > kMaxYear || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59 || millisecond < 0 || millisecond > 999)
        return false;
    out =
        DateTime(DaysFromCivil(year, month, day) * kTicksPerDay + hour * kTicksPerHour +
                     minute * kTicksPerMinute + second * kTicksPerSecond + millisecond * kTicksPerMillisecond,
                 kind);
    return true;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind) {
    // TryCreate writes straight into this object. If it refuses the parts, the value becomes tick
    // 0 but keeps the requested kind.
    if (!TryCreate(year, month, day, hour, minute, second, millisecond, kind, *this)) {
        char text[96];
        std::snprintf(text, sizeof text, "DateTime: parts out of range: %d-%d-%d %d:%d:%d.%d", year, month,
                      day, hour, minute, second, millisecond);
        Debug::LogError(text);
        *this = DateTime(0, kind);
    }
}

int DateTime::Year() const { return CivilFromDays(ticks / kTicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks / kTicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks / kTicksPerDay).day; }

// Day 0 maps to 1, Monday, as the enum starts at Sunday. 1970-01-01 is day 719162, and 719163 % 7
// is 4, Thursday.
engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return engine::DayOfWeek((ticks / kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    const int64_t days = ticks / kTicksPerDay;
    return int(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

DateTime DateTime::AddTicks(int64_t delta) const {
    // Compares the step with the room left instead of adding first, so even an extreme delta
    // cannot overflow. At tick 5 a delta of -6 is below -5 and stops at 0.
    if ((delta > 0 && delta > kMaxTicks - ticks) || (delta < 0 && delta < -ticks)) {
        Debug::LogError("DateTime: result is outside the calendar");
        return DateTime(delta > 0 ? kMaxTicks : 0, kind);
    }
    return DateTime(ticks + delta, kind);
}

DateTime DateTime::AddMonths(int months) const {
    const Civil date = CivilFromDays(ticks / kTicksPerDay);
    // Counts months from year 0 in 64 bits, so a large int argument cannot overflow. January 2024
    // minus one month is 24288 - 1 = 24287, which splits into year 2023 and month 11 + 1 = 12.
    const int64_t monthIndex = int64_t(date.year) * 12 + (date.month - 1) + months;
    const int64_t year = FloorDiv(monthIndex, 12);
    if (year < kMinYear || year > kMaxYear) {
        Debug::LogError("DateTime: result is outside the calendar");
        return DateTime(year < kMinYear ? 0 : kMaxTicks, kind);
    }
    const int month = int(monthIndex - year * 12) + 1;
    const int day = std::min(date.day, DaysInMonth(int(year), month));
    // The time of day is carried over unchanged; only the date part is rebuilt.
    return DateTime(DaysFromCivil(int(year), month, day) * kTicksPerDay + ticks % kTicksPerDay, kind);
}

DateTime DateTime::ToLocalTime() const { return Clock::ToLocal(*this); }
DateTime DateTime::ToUniversalTime() const { return Clock::ToUtc(*this); }

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // Bounding the input to the calendar's length keeps the multiplication and the added epoch
    // within 64 bits. ClampTicks then cuts the sum to the calendar itself, without a log line.
    constexpr int64_t kLimit = kMaxTicks / kTicksPerSecond;
    return DateTime(
        ClampTicks(kUnixEpochTicks + std::clamp<int64_t>(seconds, -kLimit, kLimit) * kTicksPerSecond),
        DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    constexpr int64_t kLimit = kMaxTicks / kTicksPerMillisecond;
    return DateTime(ClampTicks(kUnixEpochTicks +
                               std::clamp<int64_t>(milliseconds, -kLimit, kLimit) * kTicksPerMillisecond),
                    DateTimeKind::Utc);
}

int64_t DateTime::ToUnixSeconds() const {
    // Only Local goes through Clock::ToUtc, which would read an Unspecified value as local time
    // instead of UTC.
    const int64_t utc = kind == DateTimeKind::Local ? Clock::ToUtc(*this).ticks : ticks;
    return FloorDiv(utc - kUnixEpochTicks, kTicksPerSecond);
}

int64_t DateTime::ToUnixMilliseconds() const {
    const int64_t utc = kind == DateTimeKind::Local ? Clock::ToUtc(*this).ticks : ticks;
    return FloorDiv(utc - kUnixEpochTicks, kTicksPerMillisecond);
}

DateTime Clock::UtcNow() {
    const ClockState& s = State();
    if (!s.simulated) return DateTime(HostUtcTicks(), DateTimeKind::Utc);
    // Rounds the carried fraction to the nearest tick, so frames that add up to a hair under a
    // whole tick through floating-point error still show the full one.
    return DateTime(ClampTicks(s.baseTicks + s.elapsedTicks + (s.pendingTicks >= 0.5 ? 1 : 0)),
                    DateTimeKind::Utc);
}

DateTime Clock::Now() { return ToLocal(UtcNow()); }

TimeSpan Clock::UtcOffset() { return TimeSpan{OffsetAtUtc(UtcNow().ticks)}; }

TimeSpan Clock::UtcOffsetAt(DateTime value) {
    return TimeSpan{value.kind == DateTimeKind::Utc ? OffsetAtUtc(value.ticks) : OffsetAtLocal(value.ticks)};
}

DateTime Clock::ToLocal(DateTime value) {
    if (value.kind == DateTimeKind::Local) return value;
    return DateTime(ClampTicks(value.ticks + OffsetAtUtc(value.ticks)), DateTimeKind::Local);
}

DateTime Clock::ToUtc(DateTime value) {
    if (value.kind == DateTimeKind::Utc) return value;
    return DateTime(ClampTicks(value.ticks - OffsetAtLocal(value.ticks)), DateTimeKind::Utc);
}

void Clock::UseSimulated(DateTime utcStart, TimeSpan utcOffset) {
    ClockState& s = State();
    s.simulated = true;
    s.offsetTicks = utcOffset.ticks;
    // Uses the offset passed in, not the host's: a Local 09:00 with an offset of +2 hours starts
    // the clock at 07:00 UTC.
    s.baseTicks =
        utcStart.kind == DateTimeKind::Local ? ClampTicks(utcStart.ticks - utcOffset.ticks) : utcStart.ticks;
    s.elapsedTicks = 0;
    s.pendingTicks = 0.0;
}

// Replaces the whole state, so the simulated offset, elapsed time and carried fraction are dropped
// too.
void Clock::UseHost() { State() = ClockState{}; }

bool Clock::IsSimulated() { return State().simulated; }

void Clock::Advance(double seconds) {
    ClockState& s = State();
    if (!s.simulated) return;
    const double total = seconds * double(kTicksPerSecond) + s.pendingTicks;
    // Nothing can move further than the whole calendar.
    constexpr double kLimit = double(DateTime::kMaxTicks);
    // Written as a negated comparison so that NaN, which fails every ordering test, is refused as
    // well. A refused step leaves the clock unchanged.
    if (!(std::fabs(total) <= kLimit)) {
        Debug::LogError("Clock.Advance: step is not a usable time");
        return;
    }
    // floor keeps the remainder in [0, 1) for backward steps too: a total of -0.25 ticks moves
    // back 1 and carries 0.75. Forward, two steps of 1/60 s move 166666 ticks, then 166667.
    const double whole = std::floor(total);
    s.elapsedTicks =
        std::clamp<int64_t>(s.elapsedTicks + int64_t(whole), -DateTime::kMaxTicks, DateTime::kMaxTicks);
    s.pendingTicks = total - whole;
}

void Clock::Set(DateTime utc) {
    // Converted before the mode changes, so in host mode a Local value uses the host's offset at
    // that wall time, not the current offset stored below.
    const int64_t target = utc.kind == DateTimeKind::Local ? ToUtc(utc).ticks : utc.ticks;
    ClockState& s = State();
    if (!s.simulated) {
        s.offsetTicks = HostOffsetAtUtc(HostUtcTicks());
        s.simulated = true;
    }
    s.baseTicks = target;
    s.elapsedTicks = 0;
    s.pendingTicks = 0.0;
}

}  // namespace engine
