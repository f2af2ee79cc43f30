#pragma once
// Turns a level number into a level plan: the sub-level count and, per sub-level, a copy of a
// barrier design from the four pools with its motion classes, durations and tower height. The
// shared random generator is seeded with the level number first, so a level number always gives
// the same plan.
#include <vector>

#include "games/fireball/PresetPattern.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace skorvel::fireball {

class LevelManager : public engine::Behaviour {
public:
    static engine::Ref<LevelManager> instance;

    // Reward hits behind the tower: one gem, or the last sub-level's chest.
    static constexpr int kGemHits = 1;
    static constexpr int kChestHits = 20;

    // The pools' templates (scene data); never modified.
    std::vector<engine::Ref<PresetPattern>> EasyPatterns;
    std::vector<engine::Ref<PresetPattern>> MediumPatterns;
    std::vector<engine::Ref<PresetPattern>> HardPatterns;
    std::vector<engine::Ref<PresetPattern>> ExpertPatterns;

    // The current level's copies, one per sub-level, owned here.
    std::vector<engine::Ref<PresetPattern>> SelectedPatterns;
    std::vector<int> HitValuesArray;
    std::vector<int> RewardHitValuesArray;
    int subLevelCount = 0;
    int currentPatternNo = 0;

    void Awake() override;

    void CreateNewLevel();
    // True when the sub-level just cleared was the last; otherwise moves on to the next one.
    bool CheckLevelClear();

    // Each returns a new copy. levelNumber is a pool index, or -1 for a random entry.
    PresetPattern* GetEasyPattern(int levelNumber);
    PresetPattern* GetMediumPattern();
    PresetPattern* GetHardPattern();
    PresetPattern* GetExpertPattern();

    PresetPattern* CurrentPattern() const;

private:
    PresetPattern* Copy(const std::vector<engine::Ref<PresetPattern>>& pool, int index);
    PresetPattern* PatternFor(int level, int subLevel);
};

}  // namespace skorvel::fireball
