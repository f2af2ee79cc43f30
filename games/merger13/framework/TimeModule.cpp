/*
 * Splits a total into clock parts once, when it is set, and joins the stored parts into text on
 * request.
 */
#include "games/merger13/framework/TimeModule.h"

#include "platform/core/Format.h"

namespace skorvel::merger13 {

namespace {
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
}  // namespace

void TimeModule::SetTotalSeconds(int s) {
    totalSeconds = s;
    hours = s / kSecondsPerHour;
    // 3725 seconds leave 125 after the hour, so 2 minutes; with 1 hour and 5 seconds.
    minutes = (s % kSecondsPerHour) / kSecondsPerMinute;
    seconds = s % kSecondsPerMinute;
}

std::string TimeModule::GetTimeString(bool withSpace) {
    const std::string& between = withSpace ? split2 : split;
    return engine::Format::Number(hours, format) + between + engine::Format::Number(minutes, format) + between +
           engine::Format::Number(seconds, format);
}

}  // namespace skorvel::merger13
