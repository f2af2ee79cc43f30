#include "shell/GameHooks.h"

#include <array>

namespace skorvel {

namespace {

// Registrations, like scene registrations, outlive the engine's reset: the app makes them once.
std::array<GameHooks, kGameCount>& Table() {
    static std::array<GameHooks, kGameCount> table;
    return table;
}

}  // namespace

void SetGameHooks(int index, GameHooks hooks) {
    if (index < 0 || index >= kGameCount) return;
    Table()[static_cast<size_t>(index)] = std::move(hooks);
}

const GameHooks& GetGameHooks(int index) {
    static const GameHooks none;
    if (index < 0 || index >= kGameCount) return none;
    return Table()[static_cast<size_t>(index)];
}

}  // namespace skorvel
