#pragma once
// Registers BallDown: its scene "gameBallDown", its templates, its preference keys and the shell's
// hook for game index 1 (a rewarded video continues the run).
namespace skorvel::balldown {
void RegisterBallDown();
}
