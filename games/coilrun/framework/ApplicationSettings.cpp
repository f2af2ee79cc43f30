/*
 * Applies scene-wide settings in Awake and keeps 2D drawing order and material queues current in
 * Update. The low-end flag is static and is read once by each component that wakes, so it has to
 * be set before them. The resolution cut relies on a size stored for the process, which a
 * registered reset clears together with the flag. Depth sorting follows a cached parent, which
 * needs UpdateParent() after an object is moved under another one.
 */
#include "games/coilrun/framework/ApplicationSettings.h"

#include "games/coilrun/framework/OruTime.h"
#include "games/coilrun/framework/SingletonSlot.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/input/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace skorvel::OruApplication {

bool Quality::lowEndOverride = false;
engine::Ref<SetScreenResolution> SetScreenResolution::instance;

namespace {

// The resolution the process started with, taken at the first cut.
struct NativeResolution {
    bool taken = false;
    int width = 0;
    int height = 0;
};
NativeResolution native;

// The initialiser runs for its side effect: it hands over a function that returns the flag and the
// stored size to their defaults, after which the next resolution cut counts as the first again.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    Quality::lowEndOverride = false;
    native = {};
});

}  // namespace

void DestroyOnLowEnd::Awake() {
    if (Quality::LowEnd()) engine::Object::Destroy(&gameObject());
}

void SetApplicationTargetFramerate::Awake() {
    engine::Application::SetTargetFrameRate(Quality::LowEnd() ? lowEndTargetFramerate : highEndTargetFramerate);
}

void SetScreenResolution::Awake() {
    if (!oru::ClaimInstance(instance, this)) return;
    const bool first = !native.taken;
    if (first) native = {true, engine::Screen::width(), engine::Screen::height()};
    oldScreenHeight = static_cast<float>(native.height);
    screenResolutionChanged = true;
    // The casts drop fractions: 750 by 1334 at 0.75 becomes 562 by 1000. A later instance skips
    // the cut but has still recorded the native height to measure its scale against.
    if (first)
        engine::Screen::SetResolution(static_cast<int>(percent * static_cast<float>(native.width)),
                                      static_cast<int>(percent * static_cast<float>(native.height)),
                                      engine::Screen::fullScreen());
}

void SetScreenResolution::OnDestroy() { oru::ReleaseInstance(instance, this); }

float SetScreenResolution::EffectiveScreenScaleDown() const {
    if (!screenResolutionChanged || oldScreenHeight == 0.0f) return 1.0f;
    return static_cast<float>(engine::Screen::height()) / oldScreenHeight;
}

void SortingLayer::Awake() { UpdateSortingLayer(); }

void SortingLayer::UpdateSortingLayer() {
    if (OruTime::OruTime::Paused()) return;
    if (engine::Renderer* renderer = GetComponent<engine::Renderer>()) {
        renderer->SetSortingLayerName(sortingLayerName);
        renderer->SetSortingOrder(orderInLayer);
    }
}

void SpriteDepthSorting::Awake() { UpdateParent(); }

void SpriteDepthSorting::UpdateParent() {
    const engine::Transform* parent = transform().parent();
    // The search begins at the parent because one that found this component itself would make
    // SortingDepth() recurse without end.
    spriteDepthSortingParent = parent ? parent->gameObject().GetComponentInParent<SpriteDepthSorting>(true) : nullptr;
}

// Adds up depths from the root down. A root at z -1.5 gives 150, and a child at local z -0.02 with
// an offset of 1 gives 150 + 2 + 1 = 153.
int SpriteDepthSorting::SortingDepth() const {
    int depth;
    if (const SpriteDepthSorting* parent = spriteDepthSortingParent.Get()) {
        depth = parent->SortingDepth();
        if (useLocalZPosition) depth += engine::Mathf::RoundToInt(-transform().localPosition().z * depthPrecision);
    } else {
        depth = engine::Mathf::RoundToInt(-transform().position().z * depthPrecision);
    }
    return depth + sortingDepthOffset;
}

void SpriteDepthSorting::Update() {
    if (engine::Renderer* renderer = GetComponent<engine::Renderer>()) renderer->SetSortingOrder(SortingDepth());
}

void RenderQueueOverride::Update() {
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    const std::shared_ptr<engine::Material> material = useSharedMaterial ? renderer->sharedMaterial() : renderer->material();
    // Compared in each Update, so a swapped material or a queue changed elsewhere is corrected,
    // while a matching one costs no write.
    if (material && material->renderQueue() != renderQueue) material->SetRenderQueue(renderQueue);
}

void RenderQueueOverride_Material::Update() {
    if (material && material->renderQueue() != renderQueue) material->SetRenderQueue(renderQueue);
}

}  // namespace skorvel::OruApplication
