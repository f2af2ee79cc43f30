#include "app/Games.h"

namespace skorvel {

// The start-up scenes and the hub first (build index 0 is the splash), then each game's scenes
// and the hooks the shell calls by game index.
void RegisterGames() {}

}  // namespace skorvel
