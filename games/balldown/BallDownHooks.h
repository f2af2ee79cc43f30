#pragma once
namespace skorvel::balldown {
// What the shell calls for game index 1: the continue as the rewarded-video target.
void RegisterBallDownHooks();
}  // namespace skorvel::balldown
