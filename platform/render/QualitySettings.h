#pragma once
// Six quality levels, 0 to 5, starting at the top. App-wide (scene loads keep it); no effect on logic.
#include <string>
#include <vector>

namespace engine {

class QualitySettings {
public:
    static constexpr int kLevelCount = 6;
    static constexpr int kStartLevel = 5;

    static int GetQualityLevel();
    // Clamped to the levels there are.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static void IncreaseLevel(bool applyExpensiveChanges = false);
    static void DecreaseLevel(bool applyExpensiveChanges = false);
    static const std::vector<std::string>& names();
};

}  // namespace engine
