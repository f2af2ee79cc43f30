#pragma once
// Merger13's scenes as scene data: "FirstScene" picks the art variant and moves on; "_Game" holds
// the board, the HUD and its panels, the services and, under one EventController, every controller
// in the order the game needs.
namespace skorvel::merger13 {

inline constexpr const char* kFirstScene = "FirstScene";
inline constexpr const char* kGameScene = "_Game";

enum class ArtVariant { New, Old };

void BuildFirstScene();
// The app's "_Game" uses the new art; the old art's panels are there, inactive.
void BuildGameScene(ArtVariant art = ArtVariant::New);

// Where the board lies: its centre and side in world units, under a camera 10 units tall.
inline constexpr float kBoardCentreY = -0.2f;
inline constexpr float kBoardSide = 4.9f;
inline constexpr float kCameraHalfHeight = 5.0f;

}  // namespace skorvel::merger13
