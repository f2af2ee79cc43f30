#pragma once
namespace skorvel::coilrun {
// Everything the app needs of Coilrun: its scene, the keys it owns and its hooks.
void RegisterCoilrun();
// What the shell calls for game index 7: the continue as the rewarded-video target, and the game
// over confirmed when a video closes without a reward.
void RegisterCoilrunHooks();
}  // namespace skorvel::coilrun
