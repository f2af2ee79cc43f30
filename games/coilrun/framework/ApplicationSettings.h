#pragma once
// Engine-wide options a scene sets when it starts (target frame rate, a reduced rendering
// resolution), a process-wide low-end flag, and the drawing order of 2D renderers.
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Material;
}

namespace skorvel::OruApplication {

class Quality {
public:
    static bool lowEndOverride;
    static bool LowEnd() { return lowEndOverride; }
    static void SetLowEnd(bool value) { lowEndOverride = value; }
    static bool HighEnd() { return !lowEndOverride; }
    static void SetHighEnd(bool value) { lowEndOverride = !value; }
};

class DestroyOnLowEnd : public engine::Behaviour {
public:
    void Awake() override;
};

class SetApplicationTargetFramerate : public engine::Behaviour {
public:
    int highEndTargetFramerate = 60;
    int lowEndTargetFramerate = 60;
    void Awake() override;
};

// Renders at a fraction of the device's resolution. The cut is made once per process against
// the resolution the app started with, so reloading the scene (every restart) does not shrink
// the picture again.
class SetScreenResolution : public engine::Behaviour {
public:
    float percent = 0.75f;
    float oldScreenHeight = 0.0f;
    bool screenResolutionChanged = false;

    static SetScreenResolution* Instance() { return instance.Get(); }
    float Percent() const { return percent; }
    float EffectiveScreenScaleDown() const;

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<SetScreenResolution> instance;
};

class SortingLayer : public engine::Behaviour {
public:
    std::string sortingLayerName = "Default";
    int orderInLayer = 0;
    void UpdateSortingLayer();
    void Awake() override;
};

class SpriteDepthSorting : public engine::Behaviour {
public:
    static constexpr float depthPrecision = 100.0f;
    int sortingDepthOffset = 0;
    bool useLocalZPosition = true;
    engine::Ref<SpriteDepthSorting> spriteDepthSortingParent;

    // Nearer the viewer (smaller z) draws later.
    int SortingDepth() const;
    void ForceSetParent(SpriteDepthSorting* parent) { spriteDepthSortingParent = parent; }
    void NotifyUpdateParent() { UpdateParent(); }
    void UpdateParent();

    void Awake() override;
    void Update() override;
};

class RenderQueueOverride : public engine::Behaviour {
public:
    int renderQueue = 3000;
    bool useSharedMaterial = true;
    void Update() override;
};

class RenderQueueOverride_Material : public engine::Behaviour {
public:
    int renderQueue = 3000;
    std::shared_ptr<engine::Material> material;
    void Update() override;
};

}  // namespace skorvel::OruApplication
