#pragma once
// Zib's scene "GameScene": the track, the ball, the cameras and every screen, as scene data.
namespace skorvel::zib {
inline constexpr const char* kSceneName = "GameScene";
void BuildGameScene();
}  // namespace skorvel::zib
