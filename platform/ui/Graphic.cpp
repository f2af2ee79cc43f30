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
    if (!useAlpha) next.a = _color.a;
    SetColor(next);
}

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

float Graphic::visibleAlpha() const { return _color.a * _canvasAlpha * CanvasGroup::AlphaOf(gameObject()); }

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    bool ignoreParentGroups = false;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        bool stop = false;
        for (const auto& component : t->gameObject().components()) {
            if (const auto* c = dynamic_cast<const Canvas*>(component.get()); c && c->overrideSorting()) stop = true;
            const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component.get());
            if (!filter) continue;
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
                if (!group->enabled() || ignoreParentGroups) continue;
                if (group->ignoreParentGroups()) ignoreParentGroups = true;
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        // Masks and groups above a canvas that sorts on its own do not reach into it.
        if (stop) break;
    }
    return true;
}

}  // namespace engine
