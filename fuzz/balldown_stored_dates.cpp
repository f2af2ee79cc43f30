// BallDown's dates in the preference store (the first-start day and named timers): whatever text
// a store holds, reading it gives a count and leaves a readable first-start day behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "games/balldown/Stats.h"
#include "platform/core/Debug.h"
#include "platform/store/PlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using skorvel::balldown::Stats;
    static const bool quiet = [] {
        engine::Debug::setConsole(false);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Stats& stats = Stats::Instance();
    engine::PlayerPrefs::SetString(Stats::kFirstStartKey, text);
    stats.Load();
    (void)stats.DaysFromStart();
    engine::DateTime stored;
    if (!Stats::ReadDate(engine::PlayerPrefs::GetString(Stats::kFirstStartKey), stored)) std::abort();
    engine::PlayerPrefs::SetString(std::string(Stats::kTimerPrefix) + "gift", text);
    (void)stats.GetTimer("gift");
    (void)stats.HasTimer("gift");
    return 0;
}
