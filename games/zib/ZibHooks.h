#pragma once
namespace skorvel::zib {
// Registers Zib: scene "GameScene", its preference keys as owned, and what the shell calls for
// game index 4 (a finished rewarded video).
void RegisterZibHooks();
}  // namespace skorvel::zib
