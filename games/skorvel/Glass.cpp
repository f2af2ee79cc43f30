/*
 * Swaps a struck glass block for its fractured copy, which takes over the block's place, name and
 * scale and sends its pieces off with a share of the impact velocity.
 */
#include "games/skorvel/Glass.h"

#include "games/skorvel/GameManager.h"
#include "games/skorvel/LevelGenerator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/core/Random.h"
#include "platform/physics3d/Collision.h"
#include "platform/physics3d/Rigidbody.h"

namespace skorvel::game {

void Glass::OnCollisionEnter(const engine::Collision& collision) {
    if (glassType == -1) return;
    LevelGenerator* generator = GameManager::instance ? GameManager::instance->levelGenerator.Get() : nullptr;
    if (!generator) return;
    const engine::Vector3 relative = collision.relativeVelocity();
    const bool byBall = collision.gameObject().CompareTag("Player");
    // Squared speeds are compared, so the limit of 400 means a relative speed above 20.
    if (!(relative.sqrMagnitude() > kBreakSqrSpeed || byBall)) return;
    if (glassType >= static_cast<int>(generator->fracturedObstacles.size())) return;
    const engine::GameObject* broken = generator->fracturedObstacles[static_cast<size_t>(glassType)].Get();
    // Disarmed first, so a second contact arriving before the deferred Destroy returns at the top
    // instead of spawning another copy.
    glassType = -1;
    gameObject().SetActive(false);
    if (broken) {
        engine::Transform& t = transform();
        const float turn = 90.0f * static_cast<float>(engine::Random::Range(0, 4));
        engine::GameObject* copy = engine::Instantiate(*broken, t.position(),
                                                       t.rotation() * engine::Quaternion::Euler(0.0f, 0.0f, turn), t.parent());
        // SwapFriendEnemy searches the children by row number, so the copy needs the block's place
        // in the order as well as its name.
        copy->transform().SetSiblingIndex(t.GetSiblingIndex());
        copy->SetName(gameObject().name());
        copy->transform().SetLocalScale(t.localScale());
        generator->allObstacles.emplace_back(copy);
        for (engine::Transform* piece : copy->transform().children())
            if (auto* body = piece->GetComponent<engine::Rigidbody>()) body->SetVelocity(relative * kFragmentSpeedShare);
    }
    engine::Object::Destroy(&gameObject());
}

}  // namespace skorvel::game
