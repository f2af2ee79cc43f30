/*
 * Destroys the whole game object, not just this component, on leaving view.
 */
#include "games/skorvel/VisibilityTracker.h"

#include "platform/core/GameObject.h"

namespace skorvel::game {

void VisibilityTracker::OnBecameInvisible() { engine::Object::Destroy(&gameObject()); }

}  // namespace skorvel::game
