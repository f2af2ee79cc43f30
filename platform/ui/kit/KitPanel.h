#pragma once
// A kit panel: the alpha of everything beneath it and, on a scroll view, where the view has
// scrolled to. The alpha lives in a CanvasGroup on the same object, so fading a panel fades its
// labels, images and what the runner counts as visible in one place.
#include "platform/math/Vector2.h"
#include "platform/ui/UIBase.h"

namespace engine {

class KitPanel : public UIBase {
public:
    // 1 until set.
    float alpha() const;
    // Adds the CanvasGroup on first use.
    void SetAlpha(float alpha);

    // With a ScrollRect on the same object: the view's centre in the local space of the scroll
    // content, so a child of the content at this local position sits in the middle of the view.
    // Zero without one.
    Vector2 clipOffset() const;
};

}  // namespace engine
