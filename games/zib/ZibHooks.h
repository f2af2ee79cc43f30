#pragma once
namespace skorvel::zib {
// What the shell calls for game index 4: the revive as the rewarded-video target.
void RegisterZibHooks();
}  // namespace skorvel::zib
