#pragma once
// The scene builders of Skorvel.
namespace skorvel::game {
// Scene "Game": camera, ball, platform, level generator, the UI and the managers.
void BuildGameScene();
}
