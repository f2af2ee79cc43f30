#pragma once
// The OpenGL 3.3 back end. It draws each frame of the model into an off-screen picture the size of
// Screen (cameras in depth order, their renderers, then the UI canvases and OnGUI labels), answers
// captures from that picture, and Present scales it into the window. Needs a current 3.3 core
// context for its whole life; the window owns the context.
#include <memory>
#include <string>

#include "platform/render/RenderBackend.h"

namespace engine {

class GlRenderBackend : public RenderBackend {
public:
    // Null, with the reason, when the context cannot run our programs.
    static std::unique_ptr<GlRenderBackend> Create(std::string& error);
    ~GlRenderBackend() override;

    void Render(const RenderFrame& frame) override;
    PixelBuffer ReadScreen() override;
    PixelBuffer ReadTarget(const RenderTexture& target) override;
    void Reset() override;

    // Draws the last picture into the bound window framebuffer, into the rect (GL pixels, origin
    // bottom left), black around it.
    void Present(int drawableWidth, int drawableHeight, int x, int y, int width, int height);

    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
        int frames = 0;
    };
    const Stats& stats() const { return _stats; }

    struct Device;

private:
    GlRenderBackend();
    std::unique_ptr<Device> _device;
    Stats _stats;
};

}  // namespace engine
