/*
 * Paints the game's sprites in code and registers them by name. Draw runs a shading function over
 * each pixel; Face, Bar and Star supply the shapes, with coverage as alpha for smooth edges.
 * Register paints the whole set once, and the sprite lists come from Load, which calls it first.
 */
#include "games/merger13/Pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/StaticState.h"
#include "platform/render/Sprites.h"
#include "platform/render/Texture2D.h"

namespace skorvel::merger13::pictures {

namespace {

using engine::Color;

constexpr int kTilePixels = 128;
constexpr int kFillThin = 60;
constexpr float kTileRadius = 26.0f;

// One face per number, each hue clearly apart from its neighbours.
constexpr std::array<uint32_t, kNumberColors> kFaces = {
    0x4FC3F7, 0x81C784, 0xFFB74D, 0xF06292, 0x9575CD, 0x4DB6AC, 0xFF8A65, 0xD4E157,
    0x7986CB, 0xE57373, 0xFFD54F, 0xA1887F, 0xBA68C8, 0x26C6DA, 0xAED581, 0x90A4AE};
// Dark numbers on the light faces, white on the rest.
constexpr std::array<bool, kNumberColors> kDarkLabel = {true, true, true, false, false, true, false, true,
                                                       false, false, true, false, false, true, true, true};

Color Rgb(uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Coverage of a rounded rectangle filling w x h with corner radius r, at pixel centre (x, y).
float RoundedCoverage(float x, float y, float w, float h, float r) {
    // How far x lies past the start of the corner arc, negative along the straight part. For a
    // 128-wide face with radius 26 this is |x - 64| - 38.
    const float qx = std::fabs(x - w / 2.0f) - (w / 2.0f - r);
    const float qy = std::fabs(y - h / 2.0f) - (h / 2.0f - r);
    // Signed distance to the outline, negative inside. On that face the corner pixel (0.5, 0.5)
    // has 25.5 both ways, so 36.1 - 26 = 10.1 and no coverage; (0.5, 64) gives -0.5 and full
    // coverage.
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
    // The edge fades over one pixel: a centre right on the outline gets 0.5.
    return std::clamp(0.5f - outside, 0.0f, 1.0f);
}

std::shared_ptr<engine::Texture2D> Draw(int w, int h, const auto& shade) {
    auto texture = std::make_shared<engine::Texture2D>(w, h, engine::TextureFormat::RGBA32, false);
    std::vector<Color> pixels(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels[static_cast<size_t>(y * w + x)] = shade(x + 0.5f, y + 0.5f);
    texture->SetPixels(pixels);
    texture->Apply(false);
    return texture;
}

// A face: the number's colour, a little lighter towards the top, with a darker rim.
std::shared_ptr<engine::Texture2D> Face(Color base) {
    const float s = static_cast<float>(kTilePixels);
    return Draw(kTilePixels, kTilePixels, [&](float x, float y) {
        const float body = RoundedCoverage(x, y, s, s, kTileRadius);
        // Inset by 5 pixels with the radius cut by the same 5, so the rim keeps its width around
        // the corners.
        const float inner = RoundedCoverage(x - 5.0f, y - 5.0f, s - 10.0f, s - 10.0f, kTileRadius - 5.0f);
        // inner blends rim into body: 0 gives 0.78 of the colour, 1 gives about 0.92 at the bottom
        // rising to about 1.08 at the top.
        Color c = Color::Lerp(Shade(base, 0.78f), Shade(base, 0.92f + 0.16f * y / s), inner);
        c.a = body;
        return c;
    });
}

std::shared_ptr<engine::Texture2D> Bar(int w, int h, Color color) {
    return Draw(w, h, [&](float x, float y) {
        Color c = color;
        c.a = RoundedCoverage(x, y, static_cast<float>(w), static_cast<float>(h), 8.0f);
        return c;
    });
}

bool InStar(float x, float y, float size) {
    constexpr int kPoints = 10;
    std::array<std::pair<float, float>, kPoints> p{};
    for (int i = 0; i < kPoints; ++i) {
        const float a = 3.14159265f / 2.0f + static_cast<float>(i) * 3.14159265f / 5.0f;
        // Tips and notches alternate every 36 degrees, starting straight up. At size 64 the radii
        // are 30.72 and 12.8, which puts the first tip at (32, 62.72).
        const float r = (i % 2 == 0 ? 0.48f : 0.2f) * size;
        p[static_cast<size_t>(i)] = {size / 2.0f + r * std::cos(a), size / 2.0f + r * std::sin(a)};
    }
    bool inside = false;
    for (int i = 0, j = kPoints - 1; i < kPoints; j = i++) {
        const auto [xi, yi] = p[static_cast<size_t>(i)];
        const auto [xj, yj] = p[static_cast<size_t>(j)];
        // Even-odd test: each edge crossed to the right of the point flips the result. The first
        // condition passes only edges whose ends differ in y, so the division is never by zero.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

std::shared_ptr<engine::Texture2D> Star() {
    constexpr int kSize = 64;
    return Draw(kSize, kSize, [](float x, float y) {
        int hits = 0;
        // Sixteen samples per pixel, at 1/8, 3/8, 5/8 and 7/8 each way from its corner; 4 hits
        // give an alpha of 0.25.
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                hits += InStar(x - 0.5f + (i + 0.5f) / 4.0f, y - 0.5f + (j + 0.5f) / 4.0f, static_cast<float>(kSize));
        Color c = Rgb(0xFCC113);
        c.a = static_cast<float>(hits) / 16.0f;
        return c;
    });
}

std::string Name(const char* kind, int number) { return std::string("Merger13/") + kind + "_" + std::to_string(number); }

bool& Registered() {
    static bool registered = false;
    return registered;
}
// With the flag cleared, the next Register paints and registers the set again.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { Registered() = false; });

}  // namespace

// Expects numbers from 1 up; kNumberColors + 1 wraps to the first colour.
Color FaceColor(int number) { return Rgb(kFaces[static_cast<size_t>((number - 1) % kNumberColors)]); }

void Register() {
    if (Registered()) return;
    Registered() = true;
    for (int n = 1; n <= kNumberColors; ++n) {
        const Color base = FaceColor(n);
        engine::Sprites::Register(Name("tile", n), Face(base));
        engine::Sprites::Register(Name("fill_updown", n), Bar(kFillThin, kTilePixels, Shade(base, 0.8f)));
        engine::Sprites::Register(Name("fill_leftright", n), Bar(kTilePixels, kFillThin, Shade(base, 0.8f)));
    }
    engine::Sprites::Register(kStar, Star());
    engine::Sprites::Register(kBoard, Bar(kTilePixels, kTilePixels, Color(1.0f, 1.0f, 1.0f, 1.0f)));
    // A radius of half the side leaves no straight part, which makes the shape a circle.
    engine::Sprites::Register(kRoundButton, Draw(kTilePixels, kTilePixels, [](float x, float y) {
        return Color(1.0f, 1.0f, 1.0f, RoundedCoverage(x, y, kTilePixels, kTilePixels, kTilePixels / 2.0f));
    }));
    engine::Sprites::Register(kPanel, Bar(kTilePixels, kTilePixels, Color::white()));
}

namespace {
std::vector<std::shared_ptr<engine::Sprite>> Load(const char* kind) {
    // Has to come before the loads, which look the sprites up by the names registered here.
    Register();
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (int n = 1; n <= kNumberColors; ++n) sprites.push_back(engine::Sprites::Load(Name(kind, n)));
    return sprites;
}
}  // namespace

std::vector<std::shared_ptr<engine::Sprite>> TileFaces() { return Load("tile"); }
std::vector<std::shared_ptr<engine::Sprite>> UpDownFills() { return Load("fill_updown"); }
std::vector<std::shared_ptr<engine::Sprite>> LeftRightFills() { return Load("fill_leftright"); }

std::vector<Color> LabelColors() {
    std::vector<Color> colors;
    // n is the number minus 1, so each label colour shares its index with the face in TileFaces.
    for (int n = 0; n < kNumberColors; ++n)
        colors.push_back(kDarkLabel[static_cast<size_t>(n)] ? Rgb(0x263238) : Color::white());
    return colors;
}

}  // namespace skorvel::merger13::pictures
