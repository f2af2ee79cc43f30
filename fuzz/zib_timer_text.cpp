// Zib's countdowns keep their end times as text in the preference store, where a damaged file, an
// older build or a hand edit can leave anything. Reading must never crash or break the start, and
// whatever reads as a time must write back as the same time.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "games/zib/CustomTimer.h"
#include "platform/core/Clock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool clock = [] {
        engine::Clock::UseSimulated(engine::DateTime(2026, 12, 26, 9, 0, 0, engine::DateTimeKind::Utc),
                                    engine::TimeSpan::FromHours(-5));
        return true;
    }();
    (void)clock;
    using skorvel::zib::CustomTimer;
    const auto decoded = CustomTimer::DecodeTimestamp(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!decoded) return 0;
    if (decoded->ticks < 0 || decoded->ticks > engine::DateTime::kMaxTicks) std::abort();
    const auto again = CustomTimer::DecodeTimestamp(CustomTimer::EncodeTimestamp(*decoded));
    // Instants the local offset pushes past either end of the calendar are kept at that end.
    const int64_t offset = engine::Clock::UtcOffset().ticks;
    const bool inside = decoded->ticks - offset >= 0 && decoded->ticks - offset <= engine::DateTime::kMaxTicks;
    if (!again || (inside && again->ticks != decoded->ticks)) std::abort();
    (void)CustomTimer::FormatRemaining(*decoded - engine::Clock::Now(), CustomTimer::CustomTimerFormat::H_MM_SS);
    return 0;
}
