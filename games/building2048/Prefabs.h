#pragma once
// The effect templates: fireworks, and the black hole and pyramid of the space and Egypt wonders.
namespace skorvel::building2048 {
void RegisterPrefabs();
}
