/*
 * Runs a countdown against a stored end time rather than by adding up frames, so time spent
 * outside the app counts too. Init loads the end time and Reset sets and saves a new one; Update
 * then checks it on every sixtieth call, refreshing the labels or announcing the end. Pausing and
 * quitting save the end time, and resuming reads it back.
 */
#include "games/zib/CustomTimer.h"

#include <cstdint>
#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Format.h"
#include "platform/store/PlayerPrefs.h"

namespace skorvel::zib {

using engine::DateTime;
using engine::TimeSpan;

namespace {

constexpr uint64_t kLocalMarker = uint64_t{1} << 63;
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;

DateTime Now() { return engine::Clock::Now(); }

// Whole seconds, the fraction dropped towards zero.
int WholeSeconds(TimeSpan span) { return static_cast<int>(span.ticks / engine::kTicksPerSecond); }

}  // namespace

// With the marker set, even zero ticks are not written as "0", the text that decoding takes for no
// value. One tick is stored as -9223372036854775807.
std::string CustomTimer::EncodeTimestamp(DateTime local) {
    int64_t utc = local.ticks - engine::Clock::UtcOffset().ticks;
    if (utc < 0) utc = 0;
    if (utc > DateTime::kMaxTicks) utc = DateTime::kMaxTicks;
    const uint64_t bits = static_cast<uint64_t>(utc) | kLocalMarker;
    return engine::Format::Int(static_cast<long long>(static_cast<int64_t>(bits)));
}

// An end saved as 14:00 at offset +2 is 12:00 UTC; read back at offset +1 it becomes 13:00, which
// is still the same instant.
std::optional<DateTime> CustomTimer::DecodeTimestamp(std::string_view stored) {
    int64_t value = 0;
    if (!engine::Format::TryParseLong(stored, value) || value == 0) return std::nullopt;
    const auto utc = static_cast<int64_t>(static_cast<uint64_t>(value) & kTicksMask);
    if (utc > DateTime::kMaxTicks) return std::nullopt;
    // Back to local time with today's offset, kept inside the calendar.
    int64_t local = utc + engine::Clock::UtcOffset().ticks;
    if (local < 0) local = 0;
    if (local > DateTime::kMaxTicks) local = DateTime::kMaxTicks;
    return DateTime(local, engine::DateTimeKind::Local);
}

// A missing key reads as "0", which decodes to nothing, so the default is returned.
DateTime CustomTimer::ReadTimestamp(const std::string& key, DateTime defaultValue) {
    return DecodeTimestamp(engine::PlayerPrefs::GetString(key, "0")).value_or(defaultValue);
}

void CustomTimer::WriteTimestamp(const std::string& key, DateTime time) {
    engine::PlayerPrefs::SetString(key, EncodeTimestamp(time));
}

std::string CustomTimer::FormatRemaining(TimeSpan r, CustomTimerFormat format) {
    char text[32];
    if (format == CustomTimerFormat::H_MM_SS) {
        std::snprintf(text, sizeof text, "%d:%02d:%02d", r.Hours(), r.Minutes(), r.Seconds());
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d", r.Minutes(), r.Seconds());
    }
    return text;
}

void CustomTimer::Evaluate() {
    // The counter starts at the limit, so the first call does the work.
    if (tick == TICKS_PER_UPDATE) {
        tick = 0;
        const TimeSpan r = unbiasedTimerEndTimestamp - Now();
        if (r.ticks > 0) {
            ready = false;
            for (const CustomTimerObserverEntry& o : observers)
                if (engine::Text* label = o.textField.Get()) label->SetText(FormatRemaining(r, o.format));
        } else if (!ready) {
            // Set before the callback, because a callback that calls Reset makes ready false
            // again, and a later assignment here would undo that.
            ready = true;
            readyCallback.Invoke();
        }
    }
    tick += 1;
}

void CustomTimer::Update() { Evaluate(); }

// A wait that ran out before loading does not fire the callback, as ready starts out true. With
// 90.5 seconds left the result is -90.
int CustomTimer::Init() {
    const DateTime now = Now();
    unbiasedTimerEndTimestamp = ReadTimestamp(timerKey, now);
    Evaluate();
    return WholeSeconds(now - unbiasedTimerEndTimestamp);
}

void CustomTimer::Reset(int seconds) {
    unbiasedTimerEndTimestamp = Now().AddSeconds(seconds);
    WriteTimestamp(timerKey, unbiasedTimerEndTimestamp);
    // Forces the check to run now. Reset(0) leaves no time, so a running wait ends and its
    // callback fires inside this call.
    tick = TICKS_PER_UPDATE;
    Evaluate();
}

void CustomTimer::OnApplicationPause(bool paused) {
    if (paused) {
        WriteTimestamp(timerKey, unbiasedTimerEndTimestamp);
    } else {
        // Read again so that the local end time uses the current UTC offset, matching Now().
        unbiasedTimerEndTimestamp = ReadTimestamp(timerKey, Now());
    }
}

void CustomTimer::OnApplicationQuit() { WriteTimestamp(timerKey, unbiasedTimerEndTimestamp); }

}  // namespace skorvel::zib
