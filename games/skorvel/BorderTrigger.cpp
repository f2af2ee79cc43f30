#include "games/skorvel/BorderTrigger.h"

#include <algorithm>

#include "games/skorvel/GameManager.h"
#include "games/skorvel/LevelGenerator.h"
#include "games/skorvel/PlayerController.h"
#include "games/skorvel/TouchController.h"
#include "games/skorvel/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Rigidbody.h"

namespace skorvel::game {

namespace {

PlayerController* Ball(engine::Collider& other) {
    engine::Rigidbody* body = other.attachedRigidbody();
    engine::GameObject& go = body ? body->gameObject() : other.gameObject();
    return go.CompareTag("Player") ? go.GetComponent<PlayerController>() : nullptr;
}

}  // namespace

void BorderTrigger::OnTriggerEnter(engine::Collider& other) {
    PlayerController* ball = Ball(other);
    if (ball && ball->touchController) ball->touchController->inHole = true;
}

void BorderTrigger::OnTriggerExit(engine::Collider& other) {
    if (!Ball(other) || !GameManager::isRunning) return;
    GameManager* gm = GameManager::instance.Get();
    if (!gm || !gm->levelGenerator || !gm->uiManager) return;
    LevelGenerator& generator = *gm->levelGenerator;
    const int n = generator.data_column_length;
    // The progress fraction counts from the bottom; the game-over line counts lines from the top.
    LevelGenerator::gameOverLine = n - static_cast<int>(gm->uiManager->fillRate * static_cast<float>(n));
    generator.bestHeight = std::max(generator.bestHeight, n - LevelGenerator::gameOverLine);
    gm->gameOver(false);
}

}  // namespace skorvel::game
