#pragma once
// The shell reaches a game only through this table, indexed by game index: each game fills its
// entry when the app registers it, so games depend on the shell and never the reverse.
#include <functional>

namespace skorvel {

constexpr int kGameCount = 8;

struct GameHooks {
    // The game's rewarded-video target; it finds its own object and does nothing when it is gone.
    std::function<void()> reward{};
    // A rewarded video closed without a reward.
    std::function<void()> closedWithoutReward{};
    // Run by the back path before the return scene loads.
    std::function<void()> backCleanup{};
    // Run by the game's Play button right after its scene was requested.
    std::function<void()> launch{};
};

// Indexes outside 0..7 are ignored (set) or read as an empty entry (get).
void SetGameHooks(int index, GameHooks hooks);
const GameHooks& GetGameHooks(int index);

}  // namespace skorvel
