#pragma once
// The root of a UI tree. A root canvas in a screen mode drives its own RectTransform to cover the
// screen (size = screen / scale factor, centred, scaled by the factor), so its world units are
// screen pixels. A nested canvas belongs to its root's sort order unless it overrides sorting.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/UIBase.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public UIBase {
public:
    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value);
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    float planeDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    bool pixelPerfect() const { return _pixelPerfect; }
    void SetPixelPerfect(bool value) { _pixelPerfect = value; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The scaler's factor on a root screen canvas, the root's for a nested one, else the own value.
    float scaleFactor() const;
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const;

    // The camera is the render module's; the Ref keeps a destroyed one from being used.
    template <class C>
    void SetWorldCamera(C* camera) {
        _worldCamera = Ref<Component>(camera);
    }
    void SetWorldCamera(std::nullptr_t) { _worldCamera = nullptr; }
    const Camera* worldCamera() const;
    // The camera pointer events are read through: none for the screen modes (their world units
    // are screen pixels), the world camera or the main camera for a world canvas.
    const Camera* eventCamera() const;

    // The root of the sort group this canvas draws in: itself when root or overriding sorting.
    const Canvas& sortingCanvas() const;
    bool isScreenSpace() const { return sortingCanvas().rootCanvas()->_renderMode != RenderMode::WorldSpace; }

    bool drivesItsRect() const;
    // Fits the RectTransform to the screen (root screen canvases only); cheap when nothing changed.
    void SyncRoot() const;
    // The scale settings changed: the next SyncRoot fits again.
    void InvalidateFit() const { _fit = {}; }

    void OnEnable() override;
    void OnDisable() override;

    // Enabled canvases on active objects, in the order they were enabled.
    static std::vector<Canvas*> allCanvases();
    // Runs the layout step and brings every rect in step at once.
    static void ForceUpdateCanvases();

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    std::string _sortingLayerName = "Default";
    float _planeDistance = 100.0f;
    bool _pixelPerfect = false;
    float _scaleFactor = 1.0f;
    Ref<Component> _worldCamera;
    // What the rect was last fitted to; every rect read of the tree asks, so this is the fast path.
    struct Fit {
        int width = -1;
        int height = -1;
        float dpi = -1.0f;
        uint64_t transformVersion = 0;
    };
    mutable Fit _fit;
};

}  // namespace engine
