/*
 * Finds the graphics under a screen point, frontmost first. RaycastAllCanvases turns each canvas
 * that sorts for itself into a SortGroup, orders the groups, then tests each group's graphics and
 * appends the hits group by group. The graphic lists come from a static cache of raw pointers that
 * is refilled when StructureStamp() changes, so that stamp has to move whenever graphics or
 * canvases come or go. A graphic's own flags are read at each raycast and need no refill.
 */
#include "platform/ui/UIRaycast.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine::detail {

namespace {

struct SortGroup {
    Canvas* canvas;
    bool overlay;
    int order;
    std::vector<int> path;  // scene, then sibling indices from the root
};

// Built from the object up to the root, then reversed so that paths compare from the root down.
// The persistent mark is pushed last and so leads the path: on equal sorting order, persistent
// objects compare greater than scene ones.
std::vector<int> HierarchyPath(const GameObject& go) {
    std::vector<int> path;
    for (const Transform* t = &go.transform(); t; t = t->parent()) path.push_back(t->GetSiblingIndex());
    path.push_back(go.isPersistent() ? 1 : 0);
    std::reverse(path.begin(), path.end());
    return path;
}

Canvas* ParentCanvas(const GameObject& go) {
    // Starts at the parent, so a canvas never finds itself; RaycasterFor's climb relies on this to
    // end.
    for (Transform* t = go.transform().parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) return c;
    return nullptr;
}

// The nearest raycaster on this canvas or a canvas above; none means the canvas takes events.
const GraphicRaycaster* RaycasterFor(const Canvas& canvas) {
    for (const Canvas* c = &canvas; c; c = ParentCanvas(c->gameObject()))
        if (const auto* r = c->GetComponent<GraphicRaycaster>()) return r;
    return nullptr;
}

// Every graphic of the group in hierarchy order; enabled flags and marks are read at each raycast.
void Collect(GameObject& go, bool isGroupRoot, std::vector<Graphic*>& out) {
    if (!go.activeInHierarchy() || go.IsMarkedForDestroy()) return;
    // The root skips these checks because the caller has already chosen it; a root that overrides
    // sorting would otherwise return here with an empty list.
    if (!isGroupRoot) {
        if (const Canvas* c = go.GetComponent<Canvas>()) {
            if (c->overrideSorting() || !c->enabled()) return;  // its own group, or hidden
            if (const auto* r = c->GetComponent<GraphicRaycaster>(); r && !r->enabled()) return;
        }
    }
    go.ForEachComponent<Graphic>([&](Graphic* g) { out.push_back(g); });
    for (Transform* child : go.transform().children()) Collect(child->gameObject(), false, out);
}

// A group's graphics, gathered once and kept while the UI's structure stands: a held finger
// raycasts every frame, the structure rarely changes.
struct GroupGraphics {
    // A new entry holds 0, so its first lookup collects as long as the live stamp is not 0.
    uint64_t stamp = 0;
    std::vector<Graphic*> graphics;
};

const std::vector<Graphic*>& GraphicsOf(Canvas& canvas) {
    static std::unordered_map<const Canvas*, GroupGraphics> cache;
    const uint64_t stamp = StructureStamp();
    // Canvases come and go with the structure; entries for gone ones are dropped now and then.
    constexpr size_t kMaxEntries = 256;
    // Clearing comes before the lookup because it ends every reference handed out earlier; a
    // caller may use a returned list only until its next call here.
    if (cache.size() > kMaxEntries) cache.clear();
    GroupGraphics& entry = cache[&canvas];
    if (entry.stamp != stamp) {
        entry.graphics.clear();
        Collect(canvas.gameObject(), true, entry.graphics);
        entry.stamp = stamp;
    }
    return entry.graphics;
}

// True when the graphic's forward runs against the view ray. Forward along the ray gives a dot of
// 1 and is kept; turned half round it gives -1, and edge-on gives 0, which also counts as away.
bool FacesAway(const Graphic& g, const Camera* camera, Vector2 screen) {
    const Vector3 view = RectTransformUtility::ScreenPointToRay(camera, screen).direction;
    return Vector3::Dot(g.transform().rotation() * Vector3::forward(), view) <= 0.0f;
}

}  // namespace

void RaycastAllCanvases(Vector2 screen, std::vector<RaycastResult>& results) {
    results.clear();
    std::vector<SortGroup> groups;
    for (Canvas* c : Canvas::allCanvases()) {
        // A canvas that sorts under another gets no group here; Collect reaches its graphics from
        // the canvas above, and a second group would report them twice.
        if (&c->sortingCanvas() != c) continue;
        const GraphicRaycaster* raycaster = RaycasterFor(*c);
        if (raycaster && !raycaster->isActiveAndEnabled()) continue;
        groups.push_back({c, c->isScreenSpace(), c->sortingOrder(), HierarchyPath(c->gameObject())});
    }
    std::sort(groups.begin(), groups.end(), [](const SortGroup& a, const SortGroup& b) {
        if (a.overlay != b.overlay) return a.overlay;
        if (a.order != b.order) return a.order > b.order;
        // A longer path with the same beginning compares greater, so {0, 1, 3} goes ahead of {0,
        // 1}: a nested canvas lies over the one around it.
        return a.path > b.path;
    });

    for (const SortGroup& group : groups) {
        const Camera* camera = group.canvas->eventCamera();
        const GraphicRaycaster* raycaster = RaycasterFor(*group.canvas);
        const bool ignoreReversed = !raycaster || raycaster->ignoreReversedGraphics();
        const std::vector<Graphic*>& graphics = GraphicsOf(*group.canvas);
        const size_t first = results.size();
        int depth = -1;  // among the enabled graphics, in hierarchy order
        for (const Graphic* graphic : graphics) {
            const Graphic& g = *graphic;
            if (!g.enabled() || g.IsMarkedForDestroy()) continue;
            // Counted before the raycastTarget test, so depths may have gaps: with three enabled
            // graphics and the middle one no target, the hits carry 2 and 0.
            ++depth;
            if (!g.raycastTarget()) continue;
            const RectTransform& rt = g.rectTransform();
            Vector3 world;
            if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, screen, camera, world)) continue;
            if (!RectTransformUtility::RectangleContainsScreenPoint(rt, screen, camera)) continue;
            if (ignoreReversed && FacesAway(g, camera, screen)) continue;
            if (!g.Raycast(screen, camera)) continue;
            RaycastResult hit;
            hit.gameObject = &g.gameObject();
            hit.canvas = group.canvas;
            hit.depth = depth;
            hit.sortingOrder = group.order;
            hit.worldPosition = world;
            hit.worldNormal = g.transform().rotation() * Vector3::back();
            hit.screenPosition = screen;
            if (camera) hit.distance = Vector3::Distance(RectTransformUtility::ScreenPointToRay(camera, screen).origin, world);
            results.push_back(hit);
        }
        // Sorts only the hits added by this group; sorting from the beginning would mix depths of
        // different canvases and lose the group order.
        std::sort(results.begin() + static_cast<long>(first), results.end(),
                  [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    }
}

}  // namespace engine::detail
