/*
 * Builds a level plan in CreateNewLevel: it seeds the generator, drops the previous copies, draws
 * the sub-level count, then asks PatternFor for one design per sub-level. PatternFor picks a
 * difficulty getter by level band, and a harder getter may borrow from the next easier one. The
 * getters share Copy, which clones a pool template so that later edits touch the clone. Since the
 * plan hangs on the sequence of random draws, adding, removing or reordering a draw changes the
 * levels players see. CheckLevelClear and CurrentPattern then walk through the finished plan.
 */
#include "games/fireball/LevelManager.h"

#include <stdexcept>
#include <string>

#include "games/fireball/Keys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/core/Random.h"
#include "platform/core/StaticState.h"

namespace skorvel::fireball {

using engine::Random;

engine::Ref<LevelManager> LevelManager::instance;

namespace {

// The variable exists for its initializer, which registers a callback that empties the static
// instance when static state is reset; otherwise Awake would keep an old reference.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { LevelManager::instance = nullptr; });

// Borrowed designs turn a little faster than the one they come from; truncated at every step, so a
// borrowed chain compounds.
constexpr float kMediumFromEasy = 0.95f;
constexpr float kHardFromMedium = 0.965f;
constexpr float kExpertFromHard = 0.98f;

void SetRotationType(PresetPattern& pattern, int type) {
    for (Parts& ring : pattern.RingList) ring.rotationType = type;
}

// The cast drops the fraction. A duration of 50 borrowed from easy up to expert goes 47.5 to 47,
// 45.355 to 45, then 44.1 to 44.
void ScaleDurations(PresetPattern& pattern, float factor) {
    for (Parts& ring : pattern.RingList)
        ring.rotationDuration = static_cast<int>(static_cast<float>(ring.rotationDuration) * factor);
}

// Two draws, each excluding its top.
int Height(int low1, int high1, int low2, int high2) {
    const int a = Random::Range(low1, high1);
    return a + Random::Range(low2, high2);
}

}  // namespace

void LevelManager::Awake() {
    if (!instance) instance = this;
}

PresetPattern* LevelManager::Copy(const std::vector<engine::Ref<PresetPattern>>& pool, int index) {
    // An empty pool ends here whatever index was drawn, because no index is below a size of 0.
    if (index < 0 || index >= static_cast<int>(pool.size()) || !pool[static_cast<size_t>(index)])
        throw std::out_of_range("pattern pool has no entry " + std::to_string(index));
    const PresetPattern& source = *pool[static_cast<size_t>(index)];
    engine::GameObject* copy = engine::Instantiate(source.gameObject(), &transform());
    return copy->GetComponent<PresetPattern>();
}

PresetPattern* LevelManager::GetEasyPattern(int levelNumber) {
    PresetPattern* p = nullptr;
    // A random pick gets rotation type 1, a pick by index type 0. The index draw comes before the
    // two height draws.
    if (levelNumber == -1) {
        p = Copy(EasyPatterns, Random::Range(0, static_cast<int>(EasyPatterns.size())));
        SetRotationType(*p, 1);
    } else {
        p = Copy(EasyPatterns, levelNumber);
        SetRotationType(*p, 0);
    }
    // First draw 38 to 44, second 9 to 17, so the height lies between 47 and 61.
    p->HitCounter = Height(38, 45, 9, 18);
    return p;
}

PresetPattern* LevelManager::GetMediumPattern() {
    PresetPattern* p = nullptr;
    // Two times in three the design comes from the medium pool; on a 0 it is borrowed from easy.
    if (Random::Range(0, 3) != 0) {
        p = Copy(MediumPatterns, Random::Range(0, static_cast<int>(MediumPatterns.size())));
    } else {
        p = GetEasyPattern(-1);
        ScaleDurations(*p, kMediumFromEasy);
    }
    // Set after the branches, so a borrowed design loses the easy type and height. The draws spent
    // on that discarded height still advance the generator.
    SetRotationType(*p, 2);
    p->HitCounter = Height(32, 42, 6, 12);
    return p;
}

PresetPattern* LevelManager::GetHardPattern() {
    PresetPattern* p = nullptr;
    if (Random::Range(0, 3) != 0) {
        p = Copy(HardPatterns, Random::Range(0, static_cast<int>(HardPatterns.size())));
    } else {
        p = GetMediumPattern();
        ScaleDurations(*p, kHardFromMedium);
    }
    SetRotationType(*p, 3);
    p->HitCounter = Height(25, 35, 4, 9);
    return p;
}

PresetPattern* LevelManager::GetExpertPattern() {
    PresetPattern* p = nullptr;
    // All three borrowing steps must come up, 1 in 27, for an expert design to start out as an
    // easy one.
    if (Random::Range(0, 3) != 0) {
        p = Copy(ExpertPatterns, Random::Range(0, static_cast<int>(ExpertPatterns.size())));
    } else {
        p = GetHardPattern();
        ScaleDurations(*p, kExpertFromHard);
    }
    SetRotationType(*p, 4);
    p->HitCounter = Height(22, 31, 3, 7);
    return p;
}

// The band table: each band draw is made right before the getter it picks.
PresetPattern* LevelManager::PatternFor(int L, int i) {
    if (L <= 1) return GetEasyPattern(i);
    // Level 2 picks by index, 1 or 2 first and 2 to 9 after, so the easy pool needs ten entries or
    // Copy throws.
    if (L == 2) return GetEasyPattern(i == 0 ? Random::Range(1, 3) : Random::Range(2, 10));
    if (i == 0 || L < 10) return GetEasyPattern(-1);
    if (L < 20) return i == 1 ? GetEasyPattern(-1) : GetMediumPattern();
    if (L < 30) return Random::Range(0, 2) == 0 ? GetEasyPattern(-1) : GetMediumPattern();
    if (i == 1) return GetMediumPattern();
    if (L < 40) return GetHardPattern();
    const int r = Random::Range(0, 10);
    // Out of ten, medium, hard and expert get 5, 3 and 2 for levels 40 to 49, 4, 4 and 2 for 50 to
    // 59, and 4, 3 and 3 from 60 on.
    const int mediumBelow = L < 50 ? 5 : 4;
    const int hardBelow = L < 60 ? 8 : 7;
    if (r < mediumBelow) return GetMediumPattern();
    if (r < hardBelow) return GetHardPattern();
    return GetExpertPattern();
}

void LevelManager::CreateNewLevel() {
    const int L = keys::StoredLevel();
    // Has to come before the first draw, which is the sub-level count above level 10.
    Random::InitState(L);

    for (auto& copy : SelectedPatterns)
        if (copy) engine::Object::Destroy(&copy->gameObject());
    SelectedPatterns.clear();
    currentPatternNo = 0;

    if (L <= 10) {
        subLevelCount = 2;
    } else if (L <= 30) {
        subLevelCount = Random::Range(2, 4);
    } else {
        subLevelCount = Random::Range(2, 5);
    }

    HitValuesArray.assign(static_cast<size_t>(subLevelCount), 0);
    RewardHitValuesArray.assign(static_cast<size_t>(subLevelCount), kGemHits);
    for (int i = 0; i < subLevelCount; ++i) SelectedPatterns.emplace_back(PatternFor(L, i));
    for (int i = 0; i < subLevelCount; ++i) {
        HitValuesArray[static_cast<size_t>(i)] = SelectedPatterns[static_cast<size_t>(i)]->HitCounter;
        RewardHitValuesArray[static_cast<size_t>(i)] = i == subLevelCount - 1 ? kChestHits : kGemHits;
    }
}

bool LevelManager::CheckLevelClear() {
    // With three sub-levels the calls return false, false, true; the index then stays at 2, so
    // further calls keep returning true.
    if (currentPatternNo >= subLevelCount - 1) return true;
    ++currentPatternNo;
    return false;
}

PresetPattern* LevelManager::CurrentPattern() const {
    if (currentPatternNo < 0 || currentPatternNo >= static_cast<int>(SelectedPatterns.size())) return nullptr;
    return SelectedPatterns[static_cast<size_t>(currentPatternNo)].Get();
}

}  // namespace skorvel::fireball
