/*
 * Works out how opaque a UI element appears and whether a screen point hits it. Raycast climbs
 * from the element through its ancestors, and one refusing filter is enough to reject the point.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RaycastFilter.h"

namespace engine {

void Graphic::SetCanvasAlpha(float alpha) { _canvasAlpha = Mathf::Clamp01(alpha); }

void Graphic::CrossFadeAlpha(float alpha, float, bool) { SetCanvasAlpha(alpha); }

void Graphic::CrossFadeColor(const Color& color, float, bool, bool useAlpha) {
    Color next = color;
    // Keeps the current alpha so that only the colour channels change.
    if (!useAlpha) next.a = _color.a;
    SetColor(next);
}

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

float Graphic::visibleAlpha() const { return _color.a * _canvasAlpha * CanvasGroup::AlphaOf(gameObject()); }

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    bool ignoreParentGroups = false;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const GameObject& go = t->gameObject();
        bool stop = false;
        // The flag is acted on after this object's filters have run, so those beside the canvas
        // still count.
        go.ForEachComponent<const Canvas>([&](const Canvas* c) { stop = stop || c->overrideSorting(); });
        bool valid = true;
        go.ForEachComponent<const ICanvasRaycastFilter>([&](const ICanvasRaycastFilter* filter, Component& c) {
            if (!valid) return;
            if (const auto* group = dynamic_cast<const CanvasGroup*>(&c)) {
                // Once a group ignores its parents, the groups met after it are skipped, but other
                // kinds of filter are still asked. The group that sets the flag is itself still
                // tested below.
                if (!group->enabled() || ignoreParentGroups) return;
                if (group->ignoreParentGroups()) ignoreParentGroups = true;
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) valid = false;
        });
        if (!valid) return false;
        // Masks and groups above a canvas that sorts on its own do not reach into it.
        if (stop) break;
    }
    return true;
}

}  // namespace engine
