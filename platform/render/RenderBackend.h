#pragma once
// What a drawing back end sees of the model. Each render step hands it the enabled cameras in depth
// order and the renderers some camera sees; captures ask it for the pixels it drew. The null back
// end keeps only the clears, the OpenGL one draws.
#include <vector>

#include "platform/render/PixelBuffer.h"

namespace engine {

class Camera;
class Renderer;
class Light;
class RenderTexture;

struct RenderFrame {
    int screenWidth = 0;
    int screenHeight = 0;
    // Camera::Render draws one camera over what is there instead of starting a new frame.
    bool partial = false;
    std::vector<Camera*> cameras;      // depth order, ties in creation order
    std::vector<Renderer*> renderers;  // visible to at least one of the cameras
    std::vector<Light*> lights;        // enabled, on active objects
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // The pointers in frame are good for this call only.
    virtual void Render(const RenderFrame& frame) = 0;
    // The last picture drawn to the screen or to a target, bottom row first.
    virtual PixelBuffer ReadScreen() = 0;
    virtual PixelBuffer ReadTarget(const RenderTexture& target) = 0;
    // Forgets every picture (a fresh app in the same process).
    virtual void Reset() {}
};

}  // namespace engine
