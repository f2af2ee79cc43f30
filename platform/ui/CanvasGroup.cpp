/*
 * Walks from an object up through its parents and combines the enabled groups on the way into one
 * answer: whether it may be interacted with, or how opaque it is.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }

bool CanvasGroup::IsRaycastLocationValid(Vector2, const Camera*) const { return _blocksRaycasts; }

bool CanvasGroup::AllowsInteraction(const GameObject& go) {
    for (const Transform* t = &go.transform(); t; t = t->parent())
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!group->_interactable) return false;
            // This group's own flag was tested first, so ignoring parents does not lift its own
            // block.
            if (group->_ignoreParentGroups) return true;
        }
    return true;
}

float CanvasGroup::AlphaOf(const GameObject& go) {
    float alpha = 1.0f;
    for (const Transform* t = &go.transform(); t; t = t->parent())
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            alpha *= group->_alpha;
            // Two nested groups of 0.5 give 0.25; if the inner one ignores its parents, 0.5.
            if (group->_ignoreParentGroups) return alpha;
        }
    return alpha;
}

}  // namespace engine
