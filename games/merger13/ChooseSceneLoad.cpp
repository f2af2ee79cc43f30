/*
 * Start gives the shared configuration an art variant unless a value is already forced, so a
 * repeat visit keeps the first choice, then starts the routine that waits and loads the game.
 */
#include "games/merger13/ChooseSceneLoad.h"

#include "games/merger13/Scenes.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/routine/Waits.h"

namespace skorvel::merger13 {

void ChooseSceneLoad::Start() {
    if (m_TestArtConfig && !m_TestArtConfig->IsForceValue) {
        m_TestArtConfig->ForceValue = engine::Random::Range(0, 2);
        m_TestArtConfig->IsForceValue = true;
    }
    StartRoutine(LoadGame());
}

engine::Routine ChooseSceneLoad::LoadGame() {
    co_await engine::WaitForSecondsRealtime(kDelay);
    engine::SceneManager::LoadScene(kGameScene);
}

}  // namespace skorvel::merger13
