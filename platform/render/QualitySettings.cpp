/*
 * Keeps one process-wide level that the getter and setters share, with each change clamped to the
 * valid range.
 */
#include "platform/render/QualitySettings.h"

#include <algorithm>

#include "platform/core/StaticState.h"

namespace engine {

namespace {

int& Level() {
    static int level = QualitySettings::kStartLevel;
    return level;
}

[[maybe_unused]] const bool kLevelReset = StaticState::Register([] { Level() = QualitySettings::kStartLevel; });

}  // namespace

int QualitySettings::GetQualityLevel() { return Level(); }

// The flag is ignored. A level of 9 is stored as 5, and -2 as 0.
void QualitySettings::SetQualityLevel(int level, bool) { Level() = std::clamp(level, 0, kLevelCount - 1); }

// At level 5, 5 + 1 is clamped back to 5, so stepping never wraps round.
void QualitySettings::IncreaseLevel(bool apply) { SetQualityLevel(Level() + 1, apply); }
void QualitySettings::DecreaseLevel(bool apply) { SetQualityLevel(Level() - 1, apply); }

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> kNames = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    return kNames;
}

}  // namespace engine
