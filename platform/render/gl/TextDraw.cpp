/*
 * Draws laid-out text as textured quads, one for each stretch of a run that shares a script. Draw
 * picks a raster size from the box's pixel scale, gets each stretch from Render, which caches a
 * white texture per font and text, and queues tinted quads in the caller's batch. DrawLabel wraps
 * a single line for Draw. The cache is aged by a frame counter, so EndFrame must run once a frame,
 * after the batch that uses the textures has been flushed; Destroy needs the GL context still
 * current.
 */
#include "platform/render/gl/TextDraw.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/TextCase.h"
#include "platform/render/gl/Batch.h"
#include "platform/ui/FontLibrary.h"

namespace engine::gl {

namespace {

// Past this many pixels a size goes to the next rung: big text is rare and scales well.
constexpr int kExactSizes = 64;
// Must stay in rising order: RenderSize takes the first rung that is large enough, and the last
// one is the cap.
constexpr std::array<int, 8> kLadder{72, 80, 96, 112, 128, 160, 192, 256};
// Runs not drawn for this many frames are dropped; a ticking score makes one a frame.
constexpr uint64_t kKeepFrames = 120;
// With more cached runs than this, EndFrame keeps only those drawn in the last two frames.
constexpr size_t kCrowded = 4096;

struct Segment {
    Script script;
    std::string text;
};

// Works on code points, so a cut never falls inside a UTF-8 sequence. Each segment holds at least
// one character, and empty text gives no segments.
std::vector<Segment> SplitByScript(const std::string& utf8) {
    std::vector<Segment> out;
    const std::u32string text = Utf8Decode(utf8);
    size_t start = 0;
    while (start < text.size()) {
        const Script script = FontLibrary::ScriptOf(text[start]);
        size_t end = start + 1;
        while (end < text.size() && FontLibrary::ScriptOf(text[end]) == script) ++end;
        out.push_back({script, Utf8Encode(std::u32string_view(text.data() + start, end - start))});
        start = end;
    }
    return out;
}

}  // namespace

// Few distinct sizes mean few fonts and textures: 40.4 gives 40, 70 gives 72, 100 gives 112 and
// 300 gives 256. Below half a pixel the result is 0, and Draw skips the run.
int TextDraw::RenderSize(float pixels) {
    const long n = std::lround(pixels);
    if (n <= 0) return 0;
    if (n <= kExactSizes) return static_cast<int>(n);
    for (int rung : kLadder)
        if (n <= rung) return rung;
    return kLadder.back();
}

void TextDraw::Destroy() {
    for (auto& [key, run] : _runs)
        if (run.texture) glDeleteTextures(1, &run.texture);
    _runs.clear();
}

// The size is part of the font, so font and text are enough as a key. Draw holds several returned
// pointers while adding more runs, so entries of _runs must not move on insertion.
const TextDraw::Run* TextDraw::Render(_TTF_Font* font, const std::string& text) {
    auto key = std::make_pair(font, text);
    auto it = _runs.find(key);
    if (it != _runs.end()) {
        it->second.lastUsed = _frame;
        return &it->second;
    }
    Run run;
    run.lastUsed = _frame;
    run.ascent = TTF_FontAscent(font);
    // Rendered in white, so the vertex colour alone tints it and one texture serves all colours.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (rgba) {
            run.width = rgba->w;
            run.height = rgba->h;
            glGenTextures(1, &run.texture);
            glBindTexture(GL_TEXTURE_2D, run.texture);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            // Rows may be padded; the pitch is in bytes and GL wants pixels, hence the division by
            // 4. It is reset after the upload, or later uploads would read with the wrong stride.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            SDL_FreeSurface(rgba);
        }
    }
    if (!run.texture) {
        // Blank runs (spaces) still advance the pen.
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0) run.width = w;
        run.height = TTF_FontHeight(font);
    }
    // A run without a texture is cached too, so it is not rendered again on each draw.
    return &_runs.emplace(std::move(key), run).first->second;
}

void TextDraw::Draw(Batch& batch, const std::vector<TextLayoutLine>& lines, const TextStyle& style, const TextBox& box) {
    if (lines.empty() || box.pixelScale <= 0.0f) return;
    size_t shown = 0;
    float total = 0.0f;
    for (const TextLayoutLine& line : lines) {
        // Half a unit of slack keeps rounding from hiding a line that fits.
        if (style.truncate && shown > 0 && total + line.height > box.height + 0.5f) break;
        total += line.height;
        ++shown;
    }
    const int column = static_cast<int>(style.alignment) % 3;
    const int row = static_cast<int>(style.alignment) / 3;
    // y runs upward and starts at the top of the text block: 40 units of text centred in a box of
    // 100 start at y = 70.
    float y = box.height - (row == 0 ? 0.0f : row == 1 ? (box.height - total) * 0.5f : box.height - total);
    // Only an unrotated box in screen pixels can be snapped; elsewhere rounding would shift the
    // text visibly.
    const bool snap = box.screenPixels && box.right.y == 0.0f && box.up.x == 0.0f && box.right.z == 0.0f && box.up.z == 0.0f;

    struct Piece {
        const Run* run;
        float scale;  // layout units per texture pixel
        Color color;
    };
    // A line is gathered before it is drawn, because its baseline depends on the largest ascent
    // among all its pieces.
    std::vector<Piece> pieces;
    for (size_t i = 0; i < shown; ++i) {
        const TextLayoutLine& line = lines[i];
        pieces.clear();
        float ascent = 0.0f;
        for (const TextLayoutRun& run : line.runs) {
            const int size = RenderSize(static_cast<float>(run.size) * box.pixelScale);
            if (size <= 0) continue;
            Color color = run.color.value_or(style.color);
            color.a *= style.alpha;
            for (const Segment& segment : SplitByScript(run.text)) {
                _TTF_Font* font = FontLibrary::OpenFont(style.font, run.style, segment.script, size);
                if (!font) continue;
                const Run* r = Render(font, segment.text);
                // Undoes the raster size: a run of size 20 at pixel scale 5 wants 100 pixels, is
                // rendered at 112 and is scaled by 20/112.
                const float scale = static_cast<float>(run.size) / static_cast<float>(size);
                ascent = std::max(ascent, static_cast<float>(r->ascent) * scale);
                pieces.push_back({r, scale, color});
            }
        }
        const float x0 = column == 0 ? 0.0f : column == 1 ? (box.width - line.width) * 0.5f : box.width - line.width;
        const float baseline = y - ascent;
        float x = x0;
        for (const Piece& p : pieces) {
            const float w = static_cast<float>(p.run->width) * p.scale;
            if (p.run->texture && p.color.a > 0.0f) {
                const float top = baseline + static_cast<float>(p.run->ascent) * p.scale;
                const float bottom = top - static_cast<float>(p.run->height) * p.scale;
                Vector3 bl = box.At(x, bottom), tl = box.At(x, top), tr = box.At(x + w, top), br = box.At(x + w, bottom);
                if (snap) {
                    // Whole screen pixels, so glyph texels land on pixels.
                    const Vector3 shift(std::round(tl.x) - tl.x, std::round(tl.y) - tl.y, 0.0f);
                    bl += shift;
                    tl += shift;
                    tr += shift;
                    br += shift;
                }
                const Color32 c(p.color);
                batch.SetTexture(p.run->texture);
                // The surface's top row was uploaded first, so v = 0 is the top of the text.
                batch.Quad(MakeVertex(bl, {0, 1}, c), MakeVertex(tl, {0, 0}, c), MakeVertex(tr, {1, 0}, c),
                           MakeVertex(br, {1, 1}, c));
            }
            // Blank and fully transparent pieces advance the pen as well.
            x += w;
        }
        y -= line.height;
    }
}

// Newlines are not split here; the text is laid out as one line.
void TextDraw::DrawLabel(Batch& batch, std::string_view text, int size, const TextStyle& style, const TextBox& box) {
    if (text.empty() || size <= 0) return;
    TextLayoutLine line;
    line.runs.push_back({std::string(text), size, style.style, std::nullopt});
    line.width = FontLibrary::MeasureWidth(style.font, style.style, size, text);
    line.height = FontLibrary::LineHeight(style.font, style.style, size);
    Draw(batch, {line}, style, box);
}

void TextDraw::EndFrame() {
    const uint64_t frame = _frame++;
    const uint64_t keep = _runs.size() > kCrowded ? 1 : kKeepFrames;
    for (auto it = _runs.begin(); it != _runs.end();) {
        // A run last drawn in frame 10 survives the end of frame 130 and goes at the end of 131.
        if (frame - it->second.lastUsed > keep) {
            if (it->second.texture) glDeleteTextures(1, &it->second.texture);
            it = _runs.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
