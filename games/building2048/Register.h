#pragma once
// Registers Building2048's scene "PlayScene", its effect prefabs, its shell hooks (the free-item
// reward of game index 5, the undo history saved on the way back) and its preference keys.
namespace skorvel::building2048 {
void RegisterBuilding2048();
}
