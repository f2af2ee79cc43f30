#pragma once
// The scene "gameBallDown": the spinning tower and the ball in front of it, the camera that
// follows the ball down, the sounds, the HUD, the windows and the way back to the hub.
namespace skorvel::balldown {

constexpr const char* kSceneName = "gameBallDown";

void BuildGameBallDown();

}  // namespace skorvel::balldown
