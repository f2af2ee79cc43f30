/*
 * Picks the next scene from the consent flag in the normal store; an absent flag reads as 0,
 * meaning no consent.
 */
#include "games/merger13/Loading.h"

#include "games/merger13/framework/ServicesManager.h"
#include "platform/core/Scene.h"

namespace skorvel::merger13 {

void loading::Start() {
    const bool consented = ServicesManager::DataNormal()->GetInt(kConsentKey, 0) != 0;
    engine::SceneManager::LoadScene(consented ? "AppodealDemo" : "GDPR");
}

}  // namespace skorvel::merger13
