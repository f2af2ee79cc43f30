/*
 * Keeps two balances and a stored play count, and picks a pacing interval from the tables in
 * GameConfigs. A gold change goes from the field to the event bus and then to the saved prefs. The
 * play count has no field here and is read from the prefs at each use.
 */
#include "games/waterball/WaterGameManager.h"

#include <algorithm>
#include <limits>

#include "games/waterball/GameConfigs.h"
#include "games/waterball/LevelDataModule.h"
#include "games/waterball/framework/EventDispatcher.h"
#include "games/waterball/framework/PlayerPrefsTools.h"
#include "platform/core/StaticState.h"

namespace skorvel::waterball {

std::vector<int> GameConfigs::GameLevelPoints = {10, 50};
std::vector<int> GameConfigs::GameTimesInteral = {20, 5, 3};

namespace {
// The reset repeats the initial lists above, so a change to one needs the same change to the
// other.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    GameConfigs::GameLevelPoints = {10, 50};
    GameConfigs::GameTimesInteral = {20, 5, 3};
});
}

bool WaterGameManager::DoConsume(ItemType type, int num, bool isReset) {
    if (type == ItemType::Gold) {
        // Summing in long long keeps the range test free of int overflow. With gold at 30, a num
        // of -50 gives -20 and is refused with gold unchanged; with isReset, num is the new
        // balance itself.
        const long long next = isReset ? num : static_cast<long long>(gold) + num;
        if (next < 0 || next > std::numeric_limits<int>::max()) return false;
        gold = static_cast<int>(next);
        // The field is set first, so a listener that reads Gold() sees the new balance. With no
        // bus the save still follows.
        if (EventDispatcher* bus = Bus()) bus->InvokeTrigger(EventNameList::Event_GoldChange, gold);
        PlayerPrefsTools::SetData(PlayerPrefsTools::Player_Gold, gold);
        return true;
    }
    const long long next = isReset ? num : static_cast<long long>(diamon) + num;
    if (next >= 0 && next <= std::numeric_limits<int>::max()) {
        diamon = static_cast<int>(next);
        return true;
    }
    diamon = 0;
    return false;
}

void WaterGameManager::SetGameTimes() { PlayerPrefsTools::SetData(kGameTimesKey, GetGameTimes_Intersti() + 1); }

int WaterGameManager::GetGameTimes_Intersti() const { return PlayerPrefsTools::GetInt(kGameTimesKey, 0); }

void WaterGameManager::ClearGameTimes_Intersti() { PlayerPrefsTools::SetData(kGameTimesKey, 0); }

// The tier is the number of points at or below the level. With points 10, 50 and intervals 20, 5,
// 3, level 9 gives 20, level 10 gives 5 and level 50 gives 3. Tiers beyond the list use its last
// interval.
int WaterGameManager::PacingInterval(int maxPassedLevel) {
    const std::vector<int>& intervals = GameConfigs::GameTimesInteral;
    if (intervals.empty()) return 0;
    const auto tier = std::count_if(GameConfigs::GameLevelPoints.begin(), GameConfigs::GameLevelPoints.end(),
                                    [maxPassedLevel](int points) { return points <= maxPassedLevel; });
    return intervals[std::min(static_cast<size_t>(tier), intervals.size() - 1)];
}

void WaterGameManager::CheckInterstitial() {
    if (isFirstPlayThisTimes) {
        isFirstPlayThisTimes = false;
        return;
    }
    // Read and worked out as the pacing would; nothing compares them, as nothing shows an ad here.
    [[maybe_unused]] const int interval = PacingInterval(LevelDataModule::maxUnLockLevel);
    [[maybe_unused]] const int times = GetGameTimes_Intersti();
}

}  // namespace skorvel::waterball
