/*
 * Keeps reset callbacks and runs them in registration order; the function-local list is built on
 * first use, so static initialisers can register early.
 */
#include "platform/core/StaticState.h"

#include <utility>
#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

bool StaticState::Register(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void StaticState::ResetAll() {
    for (auto& reset : Resets()) reset();
}

}  // namespace engine
