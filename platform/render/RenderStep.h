#pragma once
// The render step: advance trails and particles, work out visibility and call its callbacks, hand
// the frame to the back end, then write queued screenshots. Only render's own files include this.
#include <string_view>
#include <vector>

namespace engine {

class Camera;

namespace detail {

// Registers the step once per process; every camera, renderer and light constructor calls it so the
// step is linked in wherever they are.
void EnsureRenderStep();
// Keeps the registry of cameras, renderers and lights the step draws from; their constructors call it.
void EnsureRenderRegistry();

struct RenderStep {
    static void Run();
    // Camera::Render: one camera over the current picture; visibility is left as it is.
    static void RenderCamera(Camera& camera);
    // Enabled cameras on active objects, in drawing order.
    static std::vector<Camera*> DrawingCameras();
    // The first enabled camera on an active object with the tag, in scene order.
    static Camera* MainCamera(std::string_view tag);
};

// Screenshots asked for during the frame are taken once it is drawn.
void WriteQueuedScreenshots();
// Particle systems that finished disable or destroy their objects after the frame is drawn.
void RunParticleStopActions();

}  // namespace detail
}  // namespace engine
