#pragma once
namespace skorvel::coilrun {
inline constexpr const char* kSceneName = "scene_Coilrun";
// Builds "scene_Coilrun": the game state first, then its managers, pools, snake, camera and
// screens, in the order their listeners must join.
void BuildCoilrunScene();
}  // namespace skorvel::coilrun
