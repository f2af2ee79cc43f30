#include "games/skorvel/BorderTrigger.h"

#include <algorithm>
#include <cmath>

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
    PlayerController* ball = Ball(other);
    if (!ball || !GameManager::isRunning) return;
    GameManager* gm = GameManager::instance.Get();
    if (!gm || !gm->levelGenerator) return;
    LevelGenerator& generator = *gm->levelGenerator;
    const int n = generator.data_column_length;
    // The line at the ball's height ends the run, as an enemy's line does (its number + 1). The
    // progress bar's fraction would not do: it counts from the ball's start, lines below the
    // level's bottom line. A ball that never climbed into the level ends at the bottom.
    const float lines = (generator.startPos_y - ball->transform().position().y) / generator.step;
    const int reached = static_cast<int>(std::lround(lines)) + 1;
    LevelGenerator::gameOverLine = std::clamp(reached + 1, 2, std::max(2, n));
    generator.bestHeight = std::max(generator.bestHeight, n - LevelGenerator::gameOverLine);
    gm->gameOver(false);
}

}  // namespace skorvel::game
