#pragma once
// Registers every scene, prefab and game hook the app has. Build index 0 starts.
namespace skorvel {
void RegisterGames();
}
