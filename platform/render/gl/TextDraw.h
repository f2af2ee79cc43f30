#pragma once
// Text drawn with the faces the UI measures with (FontLibrary): each run of one face becomes a
// texture made by SDL_ttf, cached across frames, and is placed on a quad in the world (screen
// pixels for a screen canvas). Glyphs are rendered at the size they cover on screen, so scaled
// canvases stay sharp.
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"

struct _TTF_Font;

namespace engine::gl {

class Batch;

// A local rect (origin bottom left, width by height in layout units) laid onto a world quad.
struct TextBox {
    Vector3 origin;  // the rect's bottom-left corner
    Vector3 right;   // world vector of one layout unit along x
    Vector3 up;      // world vector of one layout unit along y
    float width = 0;
    float height = 0;
    float pixelScale = 1;  // screen pixels per layout unit
    // The world is in screen pixels (a screen canvas, a label), so glyphs can snap to whole pixels;
    // in any other world a whole unit is no pixel at all.
    bool screenPixels = false;
    Vector3 At(float x, float y) const { return origin + right * x + up * y; }
};

struct TextStyle {
    std::string font;
    FontStyle style = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color color = Color::white();
    float alpha = 1;     // canvas groups and the like, over every run's colour
    bool truncate = true;  // drop lines below the box (the first one always shows)
};

class TextDraw {
public:
    void Destroy();

    void Draw(Batch& batch, const std::vector<TextLayoutLine>& lines, const TextStyle& style, const TextBox& box);
    // One line of plain text at a size, aligned in the box; for labels the back end adds itself.
    void DrawLabel(Batch& batch, std::string_view text, int size, const TextStyle& style, const TextBox& box);

    // Drops run textures nobody drew for a while.
    void EndFrame();
    size_t cachedRuns() const { return _runs.size(); }

    // Screen sizes above this are rendered on a coarse ladder, so far and near world text does not
    // open a face per pixel size.
    static int RenderSize(float pixels);

private:
    struct Run {
        GLuint texture = 0;
        int width = 0;
        int height = 0;
        int ascent = 0;
        uint64_t lastUsed = 0;
    };
    const Run* Render(_TTF_Font* font, const std::string& text);

    std::map<std::pair<_TTF_Font*, std::string>, Run> _runs;
    uint64_t _frame = 1;
};

}  // namespace engine::gl
