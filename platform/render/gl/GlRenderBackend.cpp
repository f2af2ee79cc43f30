/*
 * Draws cameras and UI into an off-screen surface, then hands that picture out by reading it back
 * or scaling it into the window. A full Render clears the surface, runs the cameras, draws the UI
 * and ages the caches; a partial one draws cameras over the earlier picture and skips the rest.
 * Triangles gather in one shared batch, so the Device methods that change blend, depth or scissor
 * state flush it first. The drewScreen flag records whether there is a picture to read or present.
 */
#include "platform/render/gl/GlRenderBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprites.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/Device.h"
#include "platform/ui/FontLibrary.h"

namespace engine {

namespace {

constexpr Color32 kScreenBlack(0, 0, 0, 255);
constexpr float kEdgeDarkening = 0.7f;
constexpr float kEdgePixels = 2.0f;

int Round(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

// Divides by w to get -1 to 1, then maps that onto the viewport: x 0.5 in a viewport at 100 and
// 200 wide gives 100 + 0.75 * 200 = 250. The returned z is depth after the divide, not pixels.
Vector3 View::ToPixels(Vector3 world) const {
    const Vector4 clip = viewProj * Vector4(world.x, world.y, world.z, 1.0f);
    // A w close to zero is swapped for a tiny positive one, so a point level with the camera lands
    // far away instead of dividing by zero.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    return {static_cast<float>(viewport.x) + (clip.x / w * 0.5f + 0.5f) * static_cast<float>(viewport.width),
            static_cast<float>(viewport.y) + (clip.y / w * 0.5f + 0.5f) * static_cast<float>(viewport.height),
            clip.z / w};
}

namespace gl {

// Rounds the edges, not the size, so neighbouring cameras meet without a gap or overlap: split at
// 50.5, one ends at 51 and the next starts there. A rect wholly off the surface comes out with
// zero width or height.
PixelRect Viewport(const Camera& camera, int surfaceWidth, int surfaceHeight) {
    const Rect r = camera.pixelRect();
    const int x0 = std::clamp(Round(r.xMin()), 0, surfaceWidth), y0 = std::clamp(Round(r.yMin()), 0, surfaceHeight);
    const int x1 = std::clamp(Round(r.xMax()), 0, surfaceWidth), y1 = std::clamp(Round(r.yMax()), 0, surfaceHeight);
    return {x0, y0, x1 - x0, y1 - y0};
}

// One unit is one pixel, with the origin at the bottom left as in PixelRect.
Matrix4x4 ScreenMatrix(int width, int height) {
    // UI sits at any z; the range only has to hold it.
    constexpr float kDepthRange = 1e6f;
    return Matrix4x4::Ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -kDepthRange,
                            kDepthRange);
}

// Weighs the channels by how bright they look: pure green gives 0.587 and gets near-black, pure
// red gives 0.299 and gets white. Alpha plays no part.
Color Contrast(Color background) {
    const float luma = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
    return luma > 0.55f ? Color(0.1f, 0.1f, 0.1f, 1.0f) : Color(1.0f, 1.0f, 1.0f, 1.0f);
}

}  // namespace gl

void GlRenderBackend::Device::Opaque() {
    batch.Flush();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
}

// Depth is tested but not written, so opaque things still hide transparent ones while transparent
// ones do not cut holes in each other.
void GlRenderBackend::Device::Transparent(bool additive) {
    batch.Flush();
    glEnable(GL_BLEND);
    if (additive) {
        // Adds the source colour scaled by its alpha and keeps the destination alpha as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // The screen stays opaque: destination alpha only ever grows towards one.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
}

// Transparent does the flush; with the depth test then off, drawing order alone decides what is on
// top.
void GlRenderBackend::Device::Overlay() {
    Transparent(false);
    glDisable(GL_DEPTH_TEST);
}

// The scissor pointer is either null or aimed at scissorRect, the Device's own copy, so the
// caller's rect need not outlive the call. Asking for the clip already set returns early and keeps
// the batch whole.
void GlRenderBackend::Device::Scissor(const PixelRect* clip) {
    if (clip == nullptr && scissor == nullptr) return;
    if (clip && scissor && *clip == scissorRect) return;
    batch.Flush();
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        scissor = nullptr;
        return;
    }
    scissorRect = *clip;
    scissor = &scissorRect;
    glEnable(GL_SCISSOR_TEST);
    // GL rejects negative sizes, so they become an empty box; scissorRect keeps the rect as given,
    // for the next comparison.
    glScissor(clip->x, clip->y, std::max(0, clip->width), std::max(0, clip->height));
}

// A null result is stored as well, so a name without a picture is not looked up again until the
// generation changes.
std::shared_ptr<Texture2D> GlRenderBackend::Device::UiPicture(const std::string& name) {
    if (uiPicturesGeneration != Sprites::generation()) {
        uiPictures.clear();
        uiPicturesGeneration = Sprites::generation();
    }
    auto it = uiPictures.find(name);
    if (it != uiPictures.end()) return it->second;
    return uiPictures.emplace(name, Sprites::LoadTexture(name)).first->second;
}

// Corner 0 is the origin, corner 3 lies along u and corner 1 along v; the box is built from those
// three as a parallelogram.
void GlRenderBackend::Device::StandIn(const View& view, const Vector3 c[4], Color color) {
    const Color32 fill(color);
    batch.SetTexture(cache.white());
    const Vector3 p[4] = {view.ToPixels(c[0]), view.ToPixels(c[1]), view.ToPixels(c[2]), view.ToPixels(c[3])};
    const float pixelWidth = Vector3::Distance(p[0], p[3]), pixelHeight = Vector3::Distance(p[0], p[1]);
    // The edge is a frame of quads inset by a couple of screen pixels.
    const float inX = pixelWidth > 0.0f ? std::min(0.5f, kEdgePixels / pixelWidth) : 0.0f;
    // The inset is a fraction of the side: 40 pixels high gives 2 / 40 = 0.05. The 0.5 cap stops
    // opposite edges crossing on sides under 4 pixels.
    const float inY = pixelHeight > 0.0f ? std::min(0.5f, kEdgePixels / pixelHeight) : 0.0f;
    auto at = [&](float u, float v) { return c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v; };
    auto quad = [&](float u0, float v0, float u1, float v1, Color32 k) {
        batch.Quad(gl::MakeVertex(at(u0, v0), {0, 0}, k), gl::MakeVertex(at(u0, v1), {0, 1}, k),
                   gl::MakeVertex(at(u1, v1), {1, 1}, k), gl::MakeVertex(at(u1, v0), {1, 0}, k));
    };
    Color edge = color * kEdgeDarkening;
    // Only the colour should darken, so the edge takes the fill's alpha.
    edge.a = color.a;
    const Color32 edge32(edge);
    quad(inX, inY, 1 - inX, 1 - inY, fill);
    // The first two strips run the full width and the other two fit between them. Nothing
    // overlaps, so a see-through colour is not blended twice at the corners.
    quad(0, 0, 1, inY, edge32);
    quad(0, 1 - inY, 1, 1, edge32);
    quad(0, inY, inX, 1 - inY, edge32);
    quad(1 - inX, inY, 1, 1 - inY, edge32);
}

GlRenderBackend::GlRenderBackend() : _device(std::make_unique<Device>()) {}

std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(std::string& error) {
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend());
    Device& d = *backend->_device;
    if (!gl::BuildPrograms(d.lit, d.flat, error)) return nullptr;
    // Needs the linked flat program, so it comes after BuildPrograms.
    d.batch.Init(d.flat);
    d.cache.Init();
    return backend;
}

GlRenderBackend::~GlRenderBackend() {
    Device& d = *_device;
    d.text.Destroy();
    d.cache.Destroy();
    d.batch.Destroy();
    d.screen.Destroy();
    gl::DeletePrograms(d.lit, d.flat);
}

void GlRenderBackend::Render(const RenderFrame& frame) {
    Device& d = *_device;
    d.batch.ResetCounts();
    d.meshDraws = 0;
    d.meshTriangles = 0;
    // Set directly rather than through Scissor(nullptr), which returns early when no clip is
    // recorded and would leave the GL state as it was.
    d.scissor = nullptr;
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    if (!frame.partial || !d.drewScreen) {
        d.screen.Resize(frame.screenWidth, frame.screenHeight);
        glBindFramebuffer(GL_FRAMEBUFFER, d.screen.fbo);
        glViewport(0, 0, d.screen.width, d.screen.height);
        glClearColor(0, 0, 0, 1);
        glClearDepth(1.0);
        // glClear obeys the depth mask, and Transparent leaves it off; without this the old depth
        // would survive the clear.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        d.drewScreen = true;
    }
    // Cameras drawing into textures go first, so screen cameras can show what they drew.
    for (int pass = 0; pass < 2; ++pass)
        for (Camera* camera : frame.cameras) {
            const RenderTexture* target = camera->targetTexture().get();
            // The first pass takes cameras with a target texture, the second those without; within
            // each pass the frame's order holds.
            if ((pass == 0) != (target != nullptr)) continue;
            gl::Surface& surface = target ? d.cache.Target(*target) : d.screen;
            gl::DrawCamera(d, *camera, frame, surface);
        }
    if (!frame.partial) {
        glBindFramebuffer(GL_FRAMEBUFFER, d.screen.fbo);
        glViewport(0, 0, d.screen.width, d.screen.height);
        gl::DrawCanvases(d, d.screen.width, d.screen.height);
        gl::DrawGuiLabels(d, d.screen.width, d.screen.height);
        gl::DrawScreenNotice(d, d.screen.width, d.screen.height);
        // Must come before the EndFrame calls, which may delete textures that queued triangles
        // still use.
        d.batch.Flush();
        d.Scissor(nullptr);
        d.cache.EndFrame();
        d.text.EndFrame();
        ++_stats.frames;
    }
    // A partial frame has not been through the flush above, and the counts are read only after
    // this one.
    d.batch.Flush();
    _stats.drawCalls = d.batch.drawCalls() + d.meshDraws;
    _stats.triangles = d.batch.triangles() + d.meshTriangles;
}

PixelBuffer GlRenderBackend::ReadScreen() {
    Device& d = *_device;
    if (!d.drewScreen) return PixelBuffer(Screen::width(), Screen::height(), kScreenBlack);
    PixelBuffer picture = d.screen.Read();
    // The window is opaque, whatever alpha the drawing left.
    for (Color32& c : picture.pixels) c.a = 255;
    return picture;
}

PixelBuffer GlRenderBackend::ReadTarget(const RenderTexture& target) {
    const gl::Surface* surface = _device->cache.FindTarget(target.id());
    // A target that has no surface, or whose size has changed since it was drawn, reads as fully
    // transparent black.
    if (!surface || surface->width != target.width() || surface->height != target.height())
        return PixelBuffer(target.width(), target.height(), Color32(0, 0, 0, 0));
    return surface->Read();
}

// Programs, batch and screen surface stay. Clearing drewScreen makes the next Render clear the
// surface even if it is partial, and Present shows black until then.
void GlRenderBackend::Reset() {
    Device& d = *_device;
    d.drewScreen = false;
    d.uiPictures.clear();
    d.layouts.clear();
    d.text.Destroy();
    d.cache.Destroy();
    // Destroy also removed the white and dot textures, which later draws need.
    d.cache.Init();
    _stats = {};
}

void GlRenderBackend::Present(int drawableWidth, int drawableHeight, int x, int y, int width, int height) {
    Device& d = *_device;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor test would clip both the clear and the blit.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!d.drewScreen || width <= 0 || height <= 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, d.screen.fbo);
    glBlitFramebuffer(0, 0, d.screen.width, d.screen.height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

}  // namespace engine
