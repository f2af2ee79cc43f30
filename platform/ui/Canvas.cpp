/*
 * Fits a root canvas to the screen and works out which canvas decides scale, sorting and event
 * camera. Roots are found by walking up the parents on each call, with nothing cached, so
 * reparenting can't leave a stale answer. Changes to mode or scale, and enabling, drop the
 * remembered fit and call SyncRoot, which places the rect and records what it was fitted to.
 * Enabled canvases are also kept in a shared registry for allCanvases.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/input/Screen.h"
#include "platform/ui/CameraBridge.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}
const bool kCanvasReset = StaticState::Register([] { Registry().clear(); });

// Starts at the parent, so a canvas never finds itself; null means it is a root.
Canvas* ParentCanvas(const Canvas& canvas) {
    for (Transform* t = canvas.transform().parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) return c;
    return nullptr;
}

}  // namespace

void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    // Without this, SyncRoot would see the same screen and transform version and return early.
    InvalidateFit();
    SyncRoot();
}

void Canvas::SetOverrideSorting(bool value) {
    _overrideSorting = value;
    detail::StructureChanged();
}

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    while (Canvas* parent = ParentCanvas(*root)) root = parent;
    return root;
}

float Canvas::scaleFactor() const {
    // A nested canvas takes its root's factor. On the root, world space skips the scaler, and a
    // missing or disabled scaler leaves the stored factor.
    if (!isRootCanvas()) return rootCanvas()->scaleFactor();
    if (_renderMode == RenderMode::WorldSpace) return _scaleFactor;
    if (const CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->ComputeScaleFactor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                                          Screen::dpi());
    return _scaleFactor;
}

void Canvas::SetScaleFactor(float factor) {
    // The floor keeps SyncRoot's screen / scale from dividing by zero.
    _scaleFactor = std::max(0.01f, factor);
    InvalidateFit();
    SyncRoot();
}

float Canvas::referencePixelsPerUnit() const {
    const Canvas* root = rootCanvas();
    if (const CanvasScaler* scaler = root->GetComponent<CanvasScaler>()) return scaler->referencePixelsPerUnit();
    return 100.0f;
}

const Camera* Canvas::worldCamera() const {
    const CameraBridge* bridge = CameraBridge::installed();
    Component* camera = _worldCamera.Get();
    return camera && bridge && bridge->asCamera ? bridge->asCamera(*camera) : nullptr;
}

const Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    // For screen modes null is the answer, not a failure: the UI then treats pixels as world
    // units.
    if (root->_renderMode != RenderMode::WorldSpace) return nullptr;
    if (const Camera* camera = root->worldCamera()) return camera;
    const CameraBridge* bridge = CameraBridge::installed();
    return bridge && bridge->mainCamera ? bridge->mainCamera() : nullptr;
}

const Canvas& Canvas::sortingCanvas() const {
    const Canvas* c = this;
    // Stops at the first canvas that overrides sorting, this one included, or else at the root.
    while (!c->_overrideSorting) {
        const Canvas* parent = ParentCanvas(*c);
        if (!parent) break;
        c = parent;
    }
    return *c;
}

bool Canvas::drivesItsRect() const { return _renderMode != RenderMode::WorldSpace && isRootCanvas(); }

void Canvas::SyncRoot() const {
    static bool syncing = false;  // the rect writes below read the rect again
    if (syncing || !drivesItsRect()) return;
    // The transform version is part of the key, so moving the canvas from outside triggers a new
    // fit even when the screen is unchanged.
    if (_fit.width == Screen::width() && _fit.height == Screen::height() && _fit.dpi == Screen::dpi() &&
        _fit.transformVersion == transform().version())
        return;
    const float scale = scaleFactor();
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const Vector3 center(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
    Transform& t = transform();
    const Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3::one();
    // Cancels the parent's scale: factor 2 under a parent scaled 4 gives 0.5 locally, so 2
    // overall. A parent scale of 0 can't be cancelled and would divide by zero, so the factor is
    // used as is.
    auto inverse = [scale](float s) { return s != 0.0f ? scale / s : scale; };
    const Vector3 localScale(inverse(parentScale.x), inverse(parentScale.y), inverse(parentScale.z));
    RectTransform& rt = rectTransform();
    // The size in canvas units: 1920x1080 at scale 2 gives 960x540, which covers the screen once
    // scaled.
    const Vector2 size = screen / scale;
    // Reads the version when called, after the writes below; a version taken earlier would make
    // the next call fit again.
    auto remember = [&] { _fit = {Screen::width(), Screen::height(), Screen::dpi(), t.version()}; };
    // With everything already in place, only the key is refreshed and nothing is written.
    if (rt.anchorMin() == Vector2::zero() && rt.anchorMax() == Vector2::zero() && rt.pivot() == Vector2(0.5f, 0.5f) &&
        rt.sizeDelta() == size && t.position() == center && t.localScale() == localScale &&
        t.rotation() == Quaternion::identity()) {
        remember();
        return;
    }
    syncing = true;
    // The rect first: its first write puts the Transform where the rect says, and the placement
    // after it is then read back into the rect.
    rt.SetAnchors(Vector2::zero(), Vector2::zero());
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(size);
    t.SetLocalScale(localScale);
    t.SetRotation(Quaternion::identity());
    t.SetPosition(center);
    syncing = false;
    remember();
}

void Canvas::OnEnable() {
    auto& list = Registry();
    // Removes dead entries and any earlier one for this canvas, so it is listed once, at the end.
    std::erase_if(list, [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
    list.push_back(this);
    InvalidateFit();
    SyncRoot();
    MarkLayoutDirty();
}

void Canvas::OnDisable() {
    std::erase_if(Registry(), [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
}

std::vector<Canvas*> Canvas::allCanvases() {
    std::vector<Canvas*> out;
    // Order is that of enabling. The filter drops canvases that are still registered but dead,
    // inactive or waiting to be destroyed.
    for (const Ref<Canvas>& c : Registry())
        if (Canvas* canvas = c.Get(); canvas && canvas->isActiveAndEnabled() && !canvas->IsMarkedForDestroy())
            out.push_back(canvas);
    return out;
}

void Canvas::ForceUpdateCanvases() { LayoutRebuilder::RebuildAll(); }

}  // namespace engine
