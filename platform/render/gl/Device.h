#pragma once
// What the GL back end's drawing files share: programs, the batch, GPU copies, text, the screen
// picture, and the helpers that place things on it. Only platform/render/gl includes this.
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/render/gl/Batch.h"
#include "platform/render/gl/GlPrograms.h"
#include "platform/render/gl/GlRenderBackend.h"
#include "platform/render/gl/GpuCache.h"
#include "platform/render/gl/TextDraw.h"

namespace engine {

class Camera;
class Text;
class Texture2D;

// Screen pixels, origin bottom left, as glViewport and glScissor take them.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

// Where a view lands: its clip matrix and its viewport on the surface.
struct View {
    Matrix4x4 viewProj = Matrix4x4::identity();
    PixelRect viewport;
    // Screen pixels of a world point, origin bottom left of the surface.
    Vector3 ToPixels(Vector3 world) const;
};

struct GlRenderBackend::Device {
    gl::LitProgram lit;
    gl::FlatProgram flat;
    gl::Batch batch;
    gl::GpuCache cache;
    gl::TextDraw text;
    gl::Surface screen;
    bool drewScreen = false;
    int meshDraws = 0;
    int meshTriangles = 0;
    // A text's lines, kept while what they were laid out from stays the same.
    struct TextLayout {
        bool valid = false;
        std::string text, font;
        FontStyle style = FontStyle::Normal;
        int size = 0, minSize = 0, maxSize = 0;
        float wrap = 0, spacing = 0, width = 0, height = 0;
        bool rich = false, bestFit = false;
        std::vector<TextLayoutLine> lines;
        uint64_t lastUsed = 0;
        bool SameAs(const TextLayout& o) const {
            return valid && text == o.text && font == o.font && style == o.style && size == o.size &&
                   minSize == o.minSize && maxSize == o.maxSize && wrap == o.wrap && spacing == o.spacing &&
                   width == o.width && height == o.height && rich == o.rich && bestFit == o.bestFit;
        }
    };
    std::unordered_map<const Text*, TextLayout> layouts;
    // Pictures of UI sprite names, null where we ship none; looked up once per name and again
    // when pictures are registered.
    std::unordered_map<std::string, std::shared_ptr<Texture2D>> uiPictures;
    uint64_t uiPicturesGeneration = 0;

    // Blend and depth modes; each flushes the batch first.
    void Opaque();
    void Transparent(bool additive = false);
    void Overlay();
    void Scissor(const PixelRect* clip);
    const PixelRect* scissor = nullptr;
    PixelRect scissorRect;

    std::shared_ptr<Texture2D> UiPicture(const std::string& name);
    // A sprite we ship no picture for, as a box: its colour with a slightly darker edge.
    void StandIn(const View& view, const Vector3 corners[4], Color color);
};

namespace gl {

// The labels and camera passes live in their own files.
void DrawCamera(GlRenderBackend::Device& d, Camera& camera, const RenderFrame& frame, Surface& surface);
void DrawCanvases(GlRenderBackend::Device& d, int screenWidth, int screenHeight);
void DrawGuiLabels(GlRenderBackend::Device& d, int screenWidth, int screenHeight);
void DrawScreenNotice(GlRenderBackend::Device& d, int screenWidth, int screenHeight);

PixelRect Viewport(const Camera& camera, int surfaceWidth, int surfaceHeight);
Matrix4x4 ScreenMatrix(int width, int height);
// Black or white, whichever reads better over the colour.
Color Contrast(Color background);

}  // namespace gl
}  // namespace engine
