#pragma once
namespace skorvel::fireball {

// Registers scene "GamePlay", FireBall's preference keys and its hooks in the shell.
void RegisterFireBall();
// The pattern editor's scene, for the editor tool's own program.
void RegisterPatternEditor();

}  // namespace skorvel::fireball
