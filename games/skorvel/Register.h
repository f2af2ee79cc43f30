#pragma once
// Registers Skorvel's scene "Game", its prefabs and its shell hooks (reward target of game index 0).
namespace skorvel::game {
void RegisterSkorvel();
}
