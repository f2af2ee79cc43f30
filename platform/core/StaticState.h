#pragma once
// Class-level state (game index, singletons, caches) lives for an app run. Each module registers
// a reset here so a test can start a fresh app in the same process.
#include <functional>

namespace engine {

class StaticState {
public:
    // Returns true so it can initialise a namespace-scope bool:
    //   static const bool registered = StaticState::Register([] { _indexGame = 0; });
    static bool Register(std::function<void()> reset);
    static void ResetAll();
};

}  // namespace engine
