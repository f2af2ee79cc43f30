#pragma once
namespace skorvel::waterball {
// What the shell calls for game index 3: a fresh event bus on entry, none on the way back, and the
// hint prompt as the rewarded-video target.
void RegisterWaterBallHooks();
}  // namespace skorvel::waterball
