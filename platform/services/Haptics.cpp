/*
 * Stands in for a vibration motor by keeping requests in memory and emitting a trace record for
 * each; plain vibrations are only counted, while haptics keep their kind.
 */
#include "platform/services/Haptics.h"

#include <nlohmann/json.hpp>

#include "platform/core/Trace.h"
#include "platform/services/RecentRecords.h"

namespace engine {

const char* HapticKindName(HapticKind kind) {
    switch (kind) {
        case HapticKind::Light:
            return "light";
        case HapticKind::Medium:
            return "medium";
        case HapticKind::Heavy:
            return "heavy";
        case HapticKind::Selection:
            return "selection";
        case HapticKind::Success:
            return "success";
        case HapticKind::Warning:
            return "warning";
        case HapticKind::Failure:
            // Leaves the switch for the shared return, so a value outside the enum also reads
            // "failure".
            break;
    }
    return "failure";
}

void LocalHaptics::Vibrate() {
    ++vibrations;
    // Not "kind": the trace's own field of that name says what the record is.
    Trace::Emit("haptic", {{"op", "vibrate"}});
}

// The kind is traced by name under "style", which keeps clear of the trace's own field.
void LocalHaptics::Haptic(HapticKind kind) {
    detail::Record(haptics, kind);
    Trace::Emit("haptic", {{"op", "haptic"}, {"style", HapticKindName(kind)}});
}

}  // namespace engine
