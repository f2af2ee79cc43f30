#pragma once
// The headless back end. A frame is what the cameras' clears leave: each camera, in depth order,
// fills its pixel rect with its background colour, over black when no camera draws. Only the clears
// are kept; pixels are produced when someone reads them, so a frame costs nothing to draw.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/RenderBackend.h"

namespace engine {

class NullRenderBackend : public RenderBackend {
public:
    void Render(const RenderFrame& frame) override;
    PixelBuffer ReadScreen() override;
    PixelBuffer ReadTarget(const RenderTexture& target) override;
    void Reset() override;

    int framesRendered() const { return _frames; }
    int lastCameraCount() const { return _lastCameraCount; }
    int lastRendererCount() const { return _lastRendererCount; }

private:
    struct Fill {
        int x0, y0, x1, y1;
        Color32 color;
    };
    struct Surface {
        int width = 0;
        int height = 0;
        std::vector<Fill> fills;
    };
    static void AddFill(Surface& surface, Fill fill);
    static PixelBuffer Compose(const Surface& surface, Color32 base);

    Surface _screen;
    std::unordered_map<uint64_t, Surface> _targets;  // by texture id
    int _frames = 0;
    int _lastCameraCount = 0;
    int _lastRendererCount = 0;
};

}  // namespace engine
