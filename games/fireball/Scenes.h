#pragma once
namespace skorvel::fireball {

inline constexpr const char* kGamePlayScene = "GamePlay";
inline constexpr const char* kPatternEditorScene = "FireBallPatterns";

void BuildGamePlayScene();
// The two pattern editor screens, side by side, with the pools loaded to edit.
void BuildPatternEditorScene();

}  // namespace skorvel::fireball
