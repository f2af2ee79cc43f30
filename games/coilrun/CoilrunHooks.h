#pragma once
namespace skorvel::coilrun {
// What the shell calls for game index 7: the continue as the rewarded-video target, and the game
// over confirmed when a video closes without a reward.
void RegisterCoilrunHooks();
}  // namespace skorvel::coilrun
