/*
 * Answers questions about the live scene by walking it afresh on each call, with nothing cached.
 * One walk visits active objects parent first, and both the button search and the text listing
 * hang their own checks on it. Screen positions come from projecting world points through the
 * event camera of the canvas above the object, while world text goes through the camera bridge.
 * Hit queries rely on the same canvas raycast that pointer dispatch uses.
 */
#include "platform/ui/UI.h"

#include <algorithm>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/CameraBridge.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/GUI.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/UIRaycast.h"

namespace engine {

namespace {

// Active scene roots, then the persistent ones, each in sibling order.
std::vector<GameObject*> HierarchyRoots() {
    std::vector<GameObject*> roots = SceneManager::GetActiveScene().GetRootGameObjects();
    // Persistent objects are not among the active scene's roots. One of them is enough to reach
    // their scene, whose root list covers the others, hence the break; going on would add the same
    // roots again.
    for (GameObject* go : detail::AllGameObjects(true))
        if (go->isPersistent()) {
            for (GameObject* root : go->scene().GetRootGameObjects()) roots.push_back(root);
            break;
        }
    return roots;
}

void Walk(GameObject& go, const std::function<void(GameObject&)>& visit) {
    // Stopping here skips the whole subtree, since nothing below an inactive object is active in
    // the hierarchy.
    if (!go.activeInHierarchy() || go.IsMarkedForDestroy()) return;
    visit(go);
    for (Transform* child : go.transform().children()) Walk(child->gameObject(), visit);
}

void WalkAll(const std::function<void(GameObject&)>& visit) {
    for (GameObject* root : HierarchyRoots()) Walk(*root, visit);
}

Rect WholeScreen() { return Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())); }

// Every canvas up the parent chain has to be enabled, so one disabled canvas at the top hides all
// below it. With no canvas at all the answer is false, because nothing would draw the text.
bool UnderEnabledCanvases(const GameObject& go) {
    bool any = false;
    for (const Transform* t = &go.transform(); t; t = t->parent())
        for (const Canvas* c : t->gameObject().GetComponents<Canvas>()) {
            if (!c->enabled()) return false;
            any = true;
        }
    return any;
}

const Camera* CameraFor(const GameObject& go) {
    const Canvas* canvas = go.GetComponentInParent<Canvas>(true);
    return canvas ? canvas->eventCamera() : nullptr;
}

// Takes the bounding box of the projected corners, so a rotated rect may count as on screen when
// only its box touches the edge.
bool MeetsScreen(const RectTransform& rt) {
    const Camera* camera = CameraFor(rt.gameObject());
    Vector2 lo = Vector2::positiveInfinity(), hi = Vector2::negativeInfinity();
    for (const Vector3& corner : rt.GetWorldCorners()) {
        const Vector2 p = RectTransformUtility::WorldToScreenPoint(camera, corner);
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
    }
    const Rect screen = WholeScreen();
    // Touching counts: a zero-size label at the edge is still on screen.
    return hi.x >= screen.xMin() && lo.x <= screen.xMax() && hi.y >= screen.yMin() && lo.y <= screen.yMax();
}

bool TextMeshOnScreen(const TextMesh& mesh) {
    const CameraBridge* bridge = CameraBridge::installed();
    const Camera* camera = bridge && bridge->mainCamera ? bridge->mainCamera() : nullptr;
    if (!camera || !bridge->worldToScreenPoint) return true;  // nothing to project with: count it
    const Vector3 p = bridge->worldToScreenPoint(*camera, mesh.transform().position());
    // Only the object's position is tested, not the extent of its text. A negative z lies behind
    // the camera, where x and y could still fall inside the screen.
    return p.z >= 0.0f && WholeScreen().Contains(Vector2(p.x, p.y));
}

}  // namespace

RectTransform& UI::EnsureRect(GameObject& go) {
    if (RectTransform* rt = go.GetComponent<RectTransform>()) return *rt;
    return *go.AddComponent<RectTransform>();
}

GameObject* UI::Create(std::string name, Transform* parent) {
    // The two overloads are kept apart so that a null parent never reaches the one that takes a
    // parent.
    GameObject* go = parent ? GameObject::Create(std::move(name), parent) : GameObject::Create(std::move(name));
    EnsureRect(*go);
    return go;
}

std::vector<Button*> UI::FindButtonsByHandler(std::string_view handlerName) {
    std::vector<Button*> out;
    WalkAll([&](GameObject& go) {
        for (Button* b : go.GetComponents<Button>())
            if (b->isActiveAndEnabled() && !b->IsMarkedForDestroy() && b->IsInteractable() &&
                b->onClick.HasHandler(handlerName))
                out.push_back(b);
    });
    return out;
}

Vector2 UI::ScreenCenter(RectTransform& rect) {
    const Vector2 centre = rect.rect().center();
    rect.SyncChain();
    // The centre is in the rect's own space and moves off zero with the pivot, so it has to go
    // through the transform before projection.
    const Vector3 world = rect.transform().TransformPoint(Vector3(centre.x, centre.y, 0.0f));
    return RectTransformUtility::WorldToScreenPoint(CameraFor(rect.gameObject()), world);
}

Rect UI::ScreenRect(RectTransform& rect) {
    rect.SyncChain();
    const Camera* camera = CameraFor(rect.gameObject());
    // Starts inside out, so the first corner replaces all four bounds. Corners from (10, 20) to
    // (110, 70) end as x 10, y 20, width 100, height 50.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& corner : rect.GetWorldCorners()) {
        const Vector2 p = RectTransformUtility::WorldToScreenPoint(camera, corner);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

GameObject* UI::TopmostRaycastTarget(Vector2 screenPosition) {
    std::vector<RaycastResult> hits;
    detail::RaycastAllCanvases(screenPosition, hits);
    // The front hit is the topmost one, the same pick UIDispatch::RaycastInto makes for a real
    // pointer.
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

GameObject* UI::ClickHandlerAt(Vector2 screenPosition) {
    return ExecuteEvents::GetEventHandler<IPointerClickHandler>(TopmostRaycastTarget(screenPosition));
}

std::vector<std::string> UI::VisibleTexts() {
    std::vector<std::string> out;
    WalkAll([&](GameObject& go) {
        for (Text* text : go.GetComponents<Text>()) {
            if (!text->enabled() || text->IsMarkedForDestroy() || text->text().empty()) continue;
            // Alpha is read after canvas groups, so a label faded out by a parent group is left
            // out even if its own colour is opaque.
            if (!UnderEnabledCanvases(go) || text->visibleAlpha() <= 0.0f) continue;
            if (!MeetsScreen(text->rectTransform())) continue;
            out.push_back(text->text());
        }
        for (TextMesh* mesh : go.GetComponents<TextMesh>()) {
            if (mesh->IsMarkedForDestroy() || mesh->text().empty() || mesh->color().a <= 0.0f) continue;
            if (!TextMeshOnScreen(*mesh)) continue;
            out.push_back(mesh->text());
        }
    });
    const Rect screen = WholeScreen();
    // These labels belong to no object in the hierarchy, so the walk cannot find them and they are
    // tested by their own rects.
    for (const GuiLabel& label : GUI::labels())
        if (!label.text.empty() && label.position.xMax() >= screen.xMin() && label.position.xMin() <= screen.xMax() &&
            label.position.yMax() >= screen.yMin() && label.position.yMin() <= screen.yMax())
            out.push_back(label.text);
    return out;
}

}  // namespace engine
