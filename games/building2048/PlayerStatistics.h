#pragma once
// The one persistent player record: age unlocks, building progress per age, the selected age,
// item stocks, the best score and the sort-offer flag. Its fields are read and changed in place by
// every screen of the game, which then asks the save-data service to store it.
#include <cstdint>
#include <vector>

namespace skorvel::building2048 {

struct PlayerStatistics {
    std::vector<bool> _isAgeUnlock;
    // Highest level reached per age, minus one; it only rises.
    std::vector<int32_t> _unlockBuildingIndex;
    int32_t _selectedAgeIndex = 0;
    int32_t _rewindItemCount = 0;
    int32_t _clearItemCount = 0;
    int32_t _levelUpItemCount = 0;
    int32_t _bestScore = 0;
    bool _isAdViewSort = false;

    bool operator==(const PlayerStatistics&) const = default;
};

}  // namespace skorvel::building2048
