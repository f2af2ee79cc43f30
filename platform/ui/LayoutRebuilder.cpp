#include "platform/ui/LayoutRebuilder.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

template <class T>
std::vector<T*> Enabled(GameObject& go) {
    std::vector<T*> out;
    go.ForEachComponent<T>([&](T* t, Component& c) {
        if (c.isBehaviour() && !static_cast<Behaviour&>(c).enabled()) return;
        out.push_back(t);
    });
    return out;
}

void Gather(GameObject& go, int axis) {
    if (!go.activeInHierarchy()) return;
    for (Transform* child : go.transform().children()) Gather(child->gameObject(), axis);
    for (ILayoutElement* e : Enabled<ILayoutElement>(go)) {
        if (axis == 0) {
            e->CalculateLayoutInputHorizontal();
        } else {
            e->CalculateLayoutInputVertical();
        }
    }
}

void Apply(GameObject& go, int axis) {
    if (!go.activeInHierarchy()) return;
    // Size fitters first: the object's own size, then its children's.
    const auto controllers = Enabled<ILayoutController>(go);
    for (bool self : {true, false})
        for (ILayoutController* c : controllers) {
            if ((dynamic_cast<ILayoutSelfController*>(c) != nullptr) != self) continue;
            if (axis == 0) {
                c->SetLayoutHorizontal();
            } else {
                c->SetLayoutVertical();
            }
        }
    for (Transform* child : go.transform().children()) Apply(child->gameObject(), axis);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    GameObject& go = root.gameObject();
    for (int axis = 0; axis < 2; ++axis) {
        Gather(go, axis);
        Apply(go, axis);
    }
    root.SyncTree();
}

void LayoutRebuilder::RebuildAll() {
    for (Canvas* canvas : Canvas::allCanvases()) {
        if (!canvas->isRootCanvas()) continue;
        canvas->SyncRoot();
        ForceRebuildLayoutImmediate(canvas->rectTransform());
    }
}

}  // namespace engine
