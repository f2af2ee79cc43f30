#include "games/skorvel/EndLevelTrigger.h"

#include "games/skorvel/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Rigidbody.h"

namespace skorvel::game {

void EndLevelTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::Rigidbody* body = other.attachedRigidbody();
    const engine::GameObject& go = body ? body->gameObject() : other.gameObject();
    // Only a live run can be won: a ball left rolling after a crash does not count.
    if (go.CompareTag("Player") && GameManager::isRunning && GameManager::instance) GameManager::instance->nextLevel();
}

}  // namespace skorvel::game
