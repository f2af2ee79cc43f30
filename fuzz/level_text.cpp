// Skorvel's level texts come from shipped files and from the admin build panel. Whatever the text,
// building it either makes the level or stops with the level reader's error; it never crashes, and
// the next build clears what a stopped one left.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "games/skorvel/BuildManager.h"
#include "games/skorvel/GameManager.h"
#include "games/skorvel/LevelGenerator.h"
#include "games/skorvel/Register.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/Screen.h"
#include "platform/store/PlayerPrefs.h"

namespace {

skorvel::game::LevelGenerator* gLevel = nullptr;

}  // namespace

// The scene "Game" once, before any input: each input is then one rebuild of its level.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::setConsole(false);
    engine::Engine::Reset();
    engine::PlayerPrefs::UseMemory();
    engine::Screen::SetInitialResolution(540, 960);
    skorvel::game::RegisterSkorvel();
    engine::SceneManager::LoadScene("Game");
    for (int i = 0; i < 2; ++i) engine::Engine::Frame(1.0f / 60.0f);
    if (!skorvel::game::GameManager::instance) std::abort();
    gLevel = skorvel::game::GameManager::instance->levelGenerator.Get();
    // The scene goes before the leak check at exit, as an app's does when it quits.
    std::atexit([] { engine::Engine::Reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    skorvel::game::LevelGenerator& level = *gLevel;
    skorvel::game::BuildManager::isBuildModeActive = true;
    skorvel::game::BuildManager::csvText.assign(reinterpret_cast<const char*>(data), size);
    try {
        level.destroyLevel();
    } catch (const std::exception&) {
        // A refused level: the reader's own error.
    }
    engine::Engine::Frame(1.0f / 60.0f);
    return 0;
}
