#pragma once
// The play scene "PlayScene", built as its scene data: the board and its templates, the HUD, the
// side panels, the popups, the direction pad and the Santa, every node named as the code finds it.
namespace engine {
class GameObject;
}

namespace skorvel::building2048 {

void BuildPlayScene();

// Parts of the build, in their own files.
void BuildSidePanels(engine::GameObject& layout);
void BuildPad(engine::GameObject& hud);
void BuildSanta(engine::GameObject& hud);
void BuildPopups();

}  // namespace skorvel::building2048
