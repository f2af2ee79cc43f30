#include "platform/render/RenderStep.h"

#include <algorithm>
#include <exception>
#include <typeinfo>
#include <unordered_map>

#include "platform/core/CurrentComponent.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/GeometryUtility.h"
#include "platform/render/Light.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/render/Rendering.h"

namespace engine {

namespace {

struct StepState {
    std::unique_ptr<RenderBackend> backend = std::make_unique<NullRenderBackend>();
    uint64_t step = 0;
    std::vector<Ref<Renderer>> visible;  // visible after the last step
};

StepState& S() {
    static StepState state;
    return state;
}

struct Scan {
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<Light*> lights;
};

// Every camera, renderer and light of the loaded scenes, kept as they come and go, in the order
// of the scene lists (object creation, then component order), so no frame scans the objects.
struct Registry {
    std::vector<Renderer*> renderers;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
};

Registry& Registered() {
    static Registry registry;
    return registry;
}

// Objects take instance ids in creation order, the order of the scene lists. A component is
// attached after every other of its object, so it goes after them.
template <class T>
void Enter(std::vector<T*>& list, T* item) {
    const int id = item->gameObject().GetInstanceID();
    auto at = std::upper_bound(list.begin(), list.end(), id,
                               [](int i, const T* other) { return i < other->gameObject().GetInstanceID(); });
    list.insert(at, item);
}

// Prefab templates sit in a scene of their own, outside the loaded ones, and are never drawn.
bool IsTemplate(const GameObject& go) { return go.scene().name() == "Templates"; }

// Which list a component's type belongs in, worked out once per type: most components that come
// and go are none of these, and casting each would cost more than the rest of its arrival.
enum class Kind : uint8_t { None, Renderer, Camera, Light };

Kind KindOf(Component& c) {
    static std::unordered_map<const std::type_info*, Kind> kinds;
    const std::type_info* type = &typeid(c);
    if (auto it = kinds.find(type); it != kinds.end()) return it->second;
    const Kind kind = dynamic_cast<Renderer*>(&c) ? Kind::Renderer
                      : dynamic_cast<Camera*>(&c) ? Kind::Camera
                      : dynamic_cast<Light*>(&c)  ? Kind::Light
                                                  : Kind::None;
    kinds.emplace(type, kind);
    return kind;
}

void OnComponentAdded(Component& c) {
    const Kind kind = KindOf(c);
    if (kind == Kind::None || IsTemplate(c.gameObject())) return;
    Registry& r = Registered();
    if (kind == Kind::Renderer) {
        Enter(r.renderers, static_cast<Renderer*>(&c));
    } else if (kind == Kind::Camera) {
        Enter(r.cameras, static_cast<Camera*>(&c));
    } else {
        Enter(r.lights, static_cast<Light*>(&c));
    }
}

void OnComponentDestroyed(Component& c) {
    const Kind kind = KindOf(c);
    Registry& r = Registered();
    if (kind == Kind::Renderer) {
        std::erase(r.renderers, static_cast<Renderer*>(&c));
    } else if (kind == Kind::Camera) {
        std::erase(r.cameras, static_cast<Camera*>(&c));
    } else if (kind == Kind::Light) {
        std::erase(r.lights, static_cast<Light*>(&c));
    }
}

// The active scene's first, then the persistent ones: the order a scan of the scenes gives.
template <class T, class Keep>
void Collect(const std::vector<T*>& list, std::vector<T*>& out, Keep keep) {
    for (int persistent = 0; persistent < 2; ++persistent)
        for (T* item : list) {
            const GameObject& go = item->gameObject();
            if (go.isPersistent() != (persistent == 1) || !go.activeInHierarchy() || item->IsMarkedForDestroy()) continue;
            if (keep(*item)) out.push_back(item);
        }
}

Scan ScanWorld() {
    const Registry& r = Registered();
    Scan scan;
    Collect(r.renderers, scan.renderers, [](const Renderer&) { return true; });
    Collect(r.cameras, scan.cameras, [](const Camera& c) { return c.enabled(); });
    Collect(r.lights, scan.lights, [](const Light& l) { return l.enabled(); });
    std::stable_sort(scan.cameras.begin(), scan.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return scan;
}

struct View {
    GeometryUtility::FrustumPlanes planes;
    LayerMask mask;
};

bool SeenByAny(const Renderer& r, const std::vector<View>& views) {
    if (!r.enabled() || !r.hasGeometry() || views.empty()) return false;
    const Bounds bounds = r.bounds();
    const int layer = r.gameObject().layer();
    for (const View& v : views)
        if (v.mask.Contains(layer) && GeometryUtility::TestPlanesAABB(v.planes, bounds)) return true;
    return false;
}

template <class T>
std::vector<Ref<T>> Handles(const std::vector<T*>& items) {
    return std::vector<Ref<T>>(items.begin(), items.end());
}

template <class T>
std::vector<T*> Live(const std::vector<Ref<T>>& handles) {
    std::vector<T*> out;
    for (const Ref<T>& h : handles)
        if (T* t = h.Get(); t && !t->IsMarkedForDestroy()) out.push_back(t);
    return out;
}

void Notify(Renderer& renderer, bool visible) {
    const auto behaviours = Handles(renderer.gameObject().GetComponents<Behaviour>());
    for (const Ref<Behaviour>& handle : behaviours) {
        Behaviour* b = handle.Get();
        if (!b || !b->receivesCallbacks() || b->IsMarkedForDestroy()) continue;
        ComponentScope scope(b);
        try {
            if (visible) {
                b->OnBecameVisible();
            } else {
                b->OnBecameInvisible();
            }
        } catch (const std::exception& e) {
            Debug::LogException(e.what());
        } catch (...) {
            Debug::LogException("unknown exception");
        }
    }
}

}  // namespace

RenderBackend& Rendering::backend() { return *S().backend; }

void Rendering::SetBackend(std::unique_ptr<RenderBackend> backend) {
    S().backend = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

namespace detail {

void EnsureRenderStep() {
    static const bool registered = [] {
        Engine::AddSystem(Phase::Render, [] { RenderStep::Run(); }, Rendering::kRenderStepOrder);
        StaticState::Register([] {
            StepState& s = S();
            s.backend->Reset();
            s.visible.clear();
        });
        return true;
    }();
    (void)registered;
}

// Registered before main, so no frame adds the step while it runs the phase's systems.
[[maybe_unused]] const bool kRenderStepReady = (EnsureRenderStep(), true);

// On first use, not before main: the engine's events may not be constructed yet then.
void EnsureRenderRegistry() {
    static const bool hooked = [] {
        Engine::componentAdded.Add(&OnComponentAdded);
        Engine::componentDestroyed.Add(&OnComponentDestroyed);
        StaticState::Register([] { Registered() = {}; });
        return true;
    }();
    (void)hooked;
}

std::vector<Camera*> RenderStep::DrawingCameras() { return ScanWorld().cameras; }

Camera* RenderStep::MainCamera(std::string_view tag) {
    std::vector<Camera*> tagged;
    Collect(Registered().cameras, tagged, [tag](const Camera& c) { return c.enabled() && c.CompareTag(tag); });
    return tagged.empty() ? nullptr : tagged.front();
}

void RenderStep::Run() {
    StepState& s = S();
    const uint64_t step = ++s.step;
    Scan scan = ScanWorld();

    for (Renderer* r : scan.renderers) r->Advance(Time::deltaTime(), Time::unscaledDeltaTime());

    std::vector<View> views;
    for (const Camera* camera : scan.cameras)
        views.push_back({GeometryUtility::CalculateFrustumPlanes(*camera), LayerMask(camera->cullingMask())});

    std::vector<Renderer*> changed, visible;
    for (Renderer* r : scan.renderers) {
        r->_seenStep = step;
        const bool seen = SeenByAny(*r, views);
        if (seen != r->_visible) {
            r->_visible = seen;
            changed.push_back(r);
        }
        if (seen) visible.push_back(r);
    }
    // A renderer whose object went inactive is no longer seen; its behaviours are inactive too, so
    // it gets no callback, only a fresh OnBecameVisible when it comes back into view.
    for (const Ref<Renderer>& handle : s.visible)
        if (Renderer* r = handle.Get(); r && r->_seenStep != step) r->_visible = false;
    s.visible = Handles(visible);

    // Callbacks may destroy or disable anything, so everything after them goes through handles.
    const auto cameras = Handles(scan.cameras);
    const auto lights = Handles(scan.lights);
    for (const Ref<Renderer>& handle : Handles(changed))
        if (Renderer* r = handle.Get(); r && !r->IsMarkedForDestroy()) Notify(*r, r->_visible);

    RenderFrame frame;
    frame.screenWidth = Screen::width();
    frame.screenHeight = Screen::height();
    for (Camera* camera : Live(cameras))
        if (camera->enabled()) frame.cameras.push_back(camera);
    for (Renderer* r : Live(s.visible))
        if (r->_visible) frame.renderers.push_back(r);
    for (Light* light : Live(lights))
        if (light->enabled()) frame.lights.push_back(light);
    s.backend->Render(frame);

    WriteQueuedScreenshots();
    RunParticleStopActions();
}

void RenderStep::RenderCamera(Camera& camera) {
    Scan scan = ScanWorld();
    const std::vector<View> views{{GeometryUtility::CalculateFrustumPlanes(camera), LayerMask(camera.cullingMask())}};
    RenderFrame frame;
    frame.screenWidth = Screen::width();
    frame.screenHeight = Screen::height();
    frame.partial = true;
    frame.cameras.push_back(&camera);
    for (Renderer* r : scan.renderers)
        if (SeenByAny(*r, views)) frame.renderers.push_back(r);
    frame.lights = scan.lights;
    S().backend->Render(frame);
}

}  // namespace detail
}  // namespace engine
