/*
 * Collects the objects whose layout inputs changed and rebuilds them in one step. Hooks on
 * transform, activation and component events queue a RectTransform; RebuildMarked takes the queue,
 * climbs from each entry to the topmost object that controls it, drops repeated and nested roots,
 * and hands the rest to ForceRebuildLayoutImmediate. That finishes the horizontal axis before it
 * gathers the vertical one. The queue and the two change stamps live in one shared state, and
 * cached rects compare themselves with the rect stamp.
 */
#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBase.h"

namespace engine {

namespace {

// Collects the matches first, so the layout calls run after the component walk has ended. A
// component that is not a behaviour has no enabled flag to check and is kept.
template <class T>
std::vector<T*> Enabled(GameObject& go) {
    std::vector<T*> out;
    go.ForEachComponent<T>([&](T* t, Component& c) {
        if (c.isBehaviour() && !static_cast<Behaviour&>(c).enabled()) return;
        out.push_back(t);
    });
    return out;
}

// The _layoutQueued flag keeps a rect from being queued twice. The stamps start at 1 and only
// grow, so a rect that saved stamp 0 never matches.
struct MarkState {
    std::vector<Ref<RectTransform>> queue;
    uint64_t rectStamp = 1;
    uint64_t structureStamp = 1;
};

MarkState& Marks() {
    static MarkState state;
    return state;
}

// A layout group on the object sets its children's rects, so they are laid out from it.
bool ControlsChildren(const GameObject& go) {
    bool controls = false;
    go.ForEachComponent<ILayoutController>([&](ILayoutController* c, Component& component) {
        if (controls || (component.isBehaviour() && !static_cast<Behaviour&>(component).enabled())) return;
        // A controller that sizes just its own object does not tie the children's layout to it.
        if (!dynamic_cast<ILayoutSelfController*>(c)) controls = true;
    });
    return controls;
}

// Climbs one parent at a time: a label in a row group in a column group resolves to the column.
// The first parent without an enabled group ends the climb, even if there are groups higher up.
RectTransform* LayoutRootFor(RectTransform& rt) {
    RectTransform* root = &rt;
    while (RectTransform* parent = root->parentRect()) {
        if (!ControlsChildren(parent->gameObject())) break;
        root = parent;
    }
    return root;
}

// Only trees under an enabled root canvas are laid out, as the full rebuild does.
bool UnderLaidOutCanvas(const RectTransform& rt, const std::vector<Canvas*>& canvases) {
    // Overwritten at each canvas on the way up, so it ends as the topmost one: a rect in a nested
    // canvas is judged by the outer canvas.
    const Canvas* top = nullptr;
    for (const Transform* t = &rt.transform(); t; t = t->parent())
        if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) top = c;
    return top && std::find(canvases.begin(), canvases.end(), top) != canvases.end();
}

// A plain move keeps the structure stamp but still marks a group on the parent, since that group
// decides where the child sits. After a parent change, the parent seen here is the one the
// transform reports now.
void OnTransformChange(Transform& t, TransformChange change) {
    const GameObject& go = t.gameObject();
    if (change != TransformChange::Moved) detail::StructureChanged();
    if (change == TransformChange::Parent) detail::MarkLayoutDirty(go);
    detail::MarkParentLayoutDirty(go);
}

// What a component's type means to the layout, worked out once per type: a level of 3D objects
// coming and going must not pay casts for each of its components.
enum class UIKind : uint8_t { None, Rect, Element };

UIKind KindOf(const Component& c) {
    static std::unordered_map<const std::type_info*, UIKind> kinds;
    const std::type_info* type = &typeid(c);
    if (auto it = kinds.find(type); it != kinds.end()) return it->second;
    const UIKind kind = dynamic_cast<const RectTransform*>(&c) ? UIKind::Rect
                        : dynamic_cast<const UIBase*>(&c)      ? UIKind::Element
                                                               : UIKind::None;
    kinds.emplace(type, kind);
    return kind;
}

// Objects with a RectTransform: only their activation matters to the layout.
std::unordered_set<const GameObject*>& UIObjects() {
    static std::unordered_set<const GameObject*> objects;
    return objects;
}

// Adding or removing a layout component changes what its own object reports, so that object is
// marked. A RectTransform coming or going also changes which children the parent's group places,
// hence the extra mark.
void OnComponentChange(Component& c, bool added) {
    const UIKind kind = KindOf(c);
    if (kind == UIKind::None) return;
    GameObject& go = c.gameObject();
    detail::StructureChanged();
    if (kind == UIKind::Rect) {
        if (added) {
            UIObjects().insert(&go);
            c.transform().SetObserved(true);
        } else {
            UIObjects().erase(&go);
        }
        detail::InvalidateRects();
        detail::MarkParentLayoutDirty(go);
    }
    detail::MarkLayoutDirty(go);
}


// Children come before their parent, because a group sums up sizes its children must already have
// calculated.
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

// The parent comes before its children, the reverse of Gather: a child divides up a rect that its
// parent has already set.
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
    // Transforms are written once, after both axes have settled.
    root.SyncTree();
}

void LayoutRebuilder::RebuildMarked() {
    // Root canvases are synced before the queue is looked at, so a mark made by that sync is
    // handled in this step.
    const std::vector<Canvas*> canvases = Canvas::allCanvases();
    for (Canvas* canvas : canvases)
        if (canvas->isRootCanvas()) canvas->SyncRoot();
    auto& queue = Marks().queue;
    if (queue.empty()) return;
    // What the rebuild itself changes is marked for the next step, as a full rebuild every frame
    // would settle it then.
    std::vector<Ref<RectTransform>> marked;
    marked.swap(queue);
    std::vector<RectTransform*> roots;
    for (const Ref<RectTransform>& handle : marked) {
        RectTransform* rt = handle.Get();
        if (!rt) continue;
        // Cleared before the rebuild, so that a change made during it can queue the rect again for
        // the next step.
        rt->_layoutQueued = false;
        RectTransform* root = LayoutRootFor(*rt);
        // Several marked children of one group climb to the same root; the flag lets it into the
        // list once.
        if (root->_layoutRoot) continue;
        root->_layoutRoot = true;
        roots.push_back(root);
    }
    std::vector<Ref<RectTransform>> outermost;
    for (RectTransform* root : roots) {
        bool nested = false;
        // A root below another root is dropped, since the outer rebuild walks down through it.
        // This needs the flags of all roots still set, so they are cleared only after the loop.
        for (const Transform* t = root->transform().parent(); t && !nested; t = t->parent())
            if (const RectTransform* above = t->gameObject().GetComponent<RectTransform>()) nested = above->_layoutRoot;
        if (!nested && UnderLaidOutCanvas(*root, canvases)) outermost.emplace_back(root);
    }
    for (RectTransform* root : roots) root->_layoutRoot = false;
    // Layout calls run component code, so each root is looked up again through its handle just
    // before use and skipped if it is gone.
    for (const Ref<RectTransform>& handle : outermost)
        if (RectTransform* root = handle.Get()) ForceRebuildLayoutImmediate(*root);
}

// Leaves the queue alone: marks made earlier are still handled by the next RebuildMarked. Nested
// canvases are skipped here because their root's walk covers them.
void LayoutRebuilder::RebuildAll() {
    for (Canvas* canvas : Canvas::allCanvases()) {
        if (!canvas->isRootCanvas()) continue;
        canvas->SyncRoot();
        ForceRebuildLayoutImmediate(canvas->rectTransform());
    }
}

namespace detail {

// Does nothing for an object without a RectTransform or one already waiting, so repeated calls in
// a frame cost little.
void MarkLayoutDirty(const GameObject& go) {
    RectTransform* rt = go.GetComponent<RectTransform>();
    if (!rt || rt->_layoutQueued) return;
    rt->_layoutQueued = true;
    Marks().queue.emplace_back(rt);
}

void MarkParentLayoutDirty(const GameObject& go) {
    const Transform* parent = go.transform().parent();
    if (parent && ControlsChildren(parent->gameObject())) MarkLayoutDirty(parent->gameObject());
}

// On first use, not before main: the engine's events may not be constructed yet then.
void EnsureLayoutMarks() {
    // The static initialiser runs once, so later constructor calls add no second set of handlers.
    static const bool hooked = [] {
        Transform::SetChangeObserver(&OnTransformChange);
        Engine::activeChanged.Add([](GameObject& go) {
            if (!UIObjects().count(&go)) return;
            StructureChanged();
            MarkLayoutDirty(go);
            MarkParentLayoutDirty(go);
        });
        Engine::componentAdded.Add([](Component& c) { OnComponentChange(c, true); });
        Engine::componentDestroyed.Add([](Component& c) { OnComponentChange(c, false); });
        StaticState::Register([] {
            Marks().queue.clear();
            UIObjects().clear();
            // The stamps move on instead of returning to 1; otherwise a rect cached before the
            // reset could match a reused value.
            ++Marks().rectStamp;
            ++Marks().structureStamp;
        });
        return true;
    }();
    (void)hooked;
}

uint64_t RectStamp() { return Marks().rectStamp; }
uint64_t StructureStamp() { return Marks().structureStamp; }
void StructureChanged() { ++Marks().structureStamp; }
void InvalidateRects() { ++Marks().rectStamp; }

}  // namespace detail

}  // namespace engine
