#pragma once
// The wallet and the play counter, for the whole run. Gold is reloaded from the store at each
// entry into the game.
#include "games/waterball/framework/Singleton.h"

namespace skorvel::waterball {

enum class ItemType { Diamon = 0, Gold = 1 };

class WaterGameManager : public SingletonClass<WaterGameManager> {
public:
    static constexpr const char* kGameTimesKey = "GameTimes_Intersti";

    int Gold() const { return gold; }
    int Diamon() const { return diamon; }

    // A change that would leave less than nothing is refused. Gold changes are announced and saved.
    bool DoConsume(ItemType type, int num, bool isReset = false);
    void SetGameTimes();
    int GetGameTimes_Intersti() const;
    void ClearGameTimes_Intersti();
    // Works out the pacing tier and interval; the game shows no ad from it.
    void CheckInterstitial();
    // The interval for the highest level passed, with the index kept inside the intervals.
    static int PacingInterval(int maxPassedLevel);

    int gold = 0;
    int diamon = 0;
    bool isFirstPlayThisTimes = true;
};

}  // namespace skorvel::waterball
