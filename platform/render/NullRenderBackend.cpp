/*
 * Records camera clears as coloured rectangles per surface and turns them into pixels when read.
 * Render picks the screen or a render texture for each camera and appends a fill; Compose later
 * paints the fills in that order, so the order of frame.cameras decides what ends on top. Target
 * surfaces persist between frames, while a full frame starts the screen afresh.
 */
#include "platform/render/NullRenderBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"

namespace engine {

namespace {

constexpr Color32 kScreenBlack(0, 0, 0, 255);
constexpr Color32 kTargetClear(0, 0, 0, 0);

bool ClearsColour(CameraClearFlags flags) {
    // No skybox is drawn headless: a skybox camera clears to its background colour.
    return flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox;
}

// Rounds to whole pixels inside the surface. Two cameras that meet at 50.5 both get 51, so no gap
// or overlap appears between them.
int Edge(float v, int limit) { return std::clamp(static_cast<int>(std::lround(v)), 0, limit); }

}  // namespace

void NullRenderBackend::AddFill(Surface& surface, Fill fill) {
    // Earlier fills this one hides are dropped, so a target cleared every frame keeps one fill.
    std::erase_if(surface.fills, [&](const Fill& f) {
        return f.x0 >= fill.x0 && f.y0 >= fill.y0 && f.x1 <= fill.x1 && f.y1 <= fill.y1;
    });
    surface.fills.push_back(fill);
}

void NullRenderBackend::Render(const RenderFrame& frame) {
    // A partial frame draws on top of the existing screen and leaves the counters alone. Before
    // the first full frame the screen is 0 by 0, so screen fills come out empty and are dropped.
    if (!frame.partial) {
        _screen = Surface{frame.screenWidth, frame.screenHeight, {}};
        ++_frames;
        _lastCameraCount = static_cast<int>(frame.cameras.size());
        _lastRendererCount = static_cast<int>(frame.renderers.size());
    }
    for (const Camera* camera : frame.cameras) {
        Surface* surface = &_screen;
        Color32 colour(camera->backgroundColor());
        if (const RenderTexture* target = camera->targetTexture().get()) {
            surface = &_targets[target->id()];
            // A new entry or a resized texture starts without fills, since old rectangles were
            // clamped to the old size.
            if (surface->width != target->width() || surface->height != target->height())
                *surface = Surface{target->width(), target->height(), {}};
        } else {
            // The screen is an opaque window.
            colour.a = 255;
        }
        if (!ClearsColour(camera->clearFlags())) continue;
        const Rect r = camera->pixelRect();
        const Fill fill{Edge(r.xMin(), surface->width), Edge(r.yMin(), surface->height), Edge(r.xMax(), surface->width),
                        Edge(r.yMax(), surface->height), colour};
        if (fill.x1 > fill.x0 && fill.y1 > fill.y0) AddFill(*surface, fill);
    }
}

PixelBuffer NullRenderBackend::Compose(const Surface& surface, Color32 base) {
    PixelBuffer out(surface.width, surface.height, base);
    for (const Fill& f : surface.fills)
        for (int y = f.y0; y < f.y1; ++y) std::fill_n(&out.at(f.x0, y), f.x1 - f.x0, f.color);
    return out;
}

PixelBuffer NullRenderBackend::ReadScreen() {
    // Before the first frame the screen is black at its current size.
    if (_frames == 0) return PixelBuffer(Screen::width(), Screen::height(), kScreenBlack);
    return Compose(_screen, kScreenBlack);
}

PixelBuffer NullRenderBackend::ReadTarget(const RenderTexture& target) {
    auto it = _targets.find(target.id());
    // A target not rendered since it changed size reads as clear, so the buffer matches the
    // texture's present size.
    if (it == _targets.end() || it->second.width != target.width() || it->second.height != target.height())
        return PixelBuffer(target.width(), target.height(), kTargetClear);
    return Compose(it->second, kTargetClear);
}

void NullRenderBackend::Reset() { *this = NullRenderBackend{}; }

}  // namespace engine
