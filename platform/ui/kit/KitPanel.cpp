/*
 * Keeps no state of its own: alpha is read from and written to the CanvasGroup beside it, and the
 * scroll position is worked out from the ScrollRect's transforms at each call.
 */
#include "platform/ui/kit/KitPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace engine {

float KitPanel::alpha() const {
    const CanvasGroup* group = GetComponent<CanvasGroup>();
    return group ? group->alpha() : 1.0f;
}

void KitPanel::SetAlpha(float alpha) {
    CanvasGroup* group = GetComponent<CanvasGroup>();
    if (!group) group = gameObject().AddComponent<CanvasGroup>();
    group->SetAlpha(alpha);
}

Vector2 KitPanel::clipOffset() const {
    const ScrollRect* scroll = GetComponent<ScrollRect>();
    const RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) return Vector2::zero();
    // Both chains are synced before either transform is read, because the point goes from view
    // space to world and then into content space.
    RectTransform& view = scroll->viewRect();
    view.SyncChain();
    content->SyncChain();
    const Vector2 centre = view.rect().center();
    const Vector3 world = view.transform().TransformPoint(Vector3(centre.x, centre.y, 0.0f));
    const Vector3 local = content->transform().InverseTransformPoint(world);
    return {local.x, local.y};
}

}  // namespace engine
