/*
 * Destroys just the 2D collider component that entered, so the "Creator" object itself stays in
 * the scene.
 */
#include "games/skorvel/LineSpawner.h"

#include "platform/core/GameObject.h"
#include "platform/physics2d/Collider2D.h"

namespace skorvel::game {

void LineSpawner::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Creator")) engine::Object::Destroy(&other);
}

}  // namespace skorvel::game
