/*
 * Paints the game's pictures pixel by pixel on canvases, turns them into textures and registers
 * them under resource names. Prepare does the whole job once and then sets a ready flag. Building
 * and Tile call it themselves, while the name functions just build strings and draw nothing, so a
 * lookup by name needs Prepare to have run before. Building and tile sprites are also kept in one
 * static Drawn, indexed by age, level and picture, which a static-state reset empties so that the
 * next call draws afresh.
 */
#include "games/building2048/BuildingArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "games/building2048/Constants.h"
#include "platform/core/StaticState.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/render/Sprites.h"
#include "platform/render/Texture2D.h"

namespace skorvel::building2048 {

using engine::Color;
using engine::Color32;

namespace {

struct Drawn {
    std::vector<std::vector<std::shared_ptr<engine::Sprite>>> buildings;  // [age][level - 1]
    std::array<std::shared_ptr<engine::Sprite>, 5> tiles{};
    // Set last in Prepare, once the sprites are stored and the names registered.
    bool ready = false;
};

// The function-local static is built on first use, so the reset hook and the drawing code can
// reach it whatever the order of static initialisation.
Drawn& D() {
    static Drawn drawn;
    return drawn;
}

// The variable exists for its initialiser, which registers the hook. Replacing the whole Drawn
// drops the sprites and clears ready together; if ready stayed true, Building would index an empty
// vector.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { D() = Drawn{}; });

constexpr int kBuildingWidth = 128;
// Tall enough for the wonder: foot 44 + block 118 + spire 44 = 206 of 208 rows. The footprint
// diamond starts at row 44 - 40 = 4.
constexpr int kBuildingHeight = 208;
constexpr int kFootY = 44;  // the block's footprint centre, from the bottom
constexpr int kFootHalfWidth = 54;
constexpr int kFootHalfHeight = 40;
constexpr int kTileWidth = 150;
constexpr int kTileHeight = 114;

// Digits 3 wide and 5 high, one bit per pixel, top row first.
constexpr std::array<std::array<uint8_t, 5>, 10> kDigits{{{7, 5, 5, 5, 7},
                                                          {2, 6, 2, 2, 7},
                                                          {7, 1, 7, 4, 7},
                                                          {7, 1, 7, 1, 7},
                                                          {5, 5, 7, 1, 1},
                                                          {7, 4, 7, 1, 7},
                                                          {7, 4, 7, 5, 7},
                                                          {7, 1, 2, 2, 2},
                                                          {7, 5, 7, 5, 7},
                                                          {7, 5, 7, 1, 7}}};

// The ages' hues: stone greys, classical marble, medieval wood, industrial brick, glass, space
// blues, desert sand and imperial red.
constexpr std::array<float, Constants::_ageCount> kAgeHue{0.08f, 0.55f, 0.10f, 0.02f, 0.50f, 0.62f, 0.11f, 0.98f};
// Starting saturation per age, in the order of kAgeHue. DrawBuilding adds up to 0.3 for progress,
// so an entry above 0.7 could push the sum past 1.
constexpr std::array<float, Constants::_ageCount> kAgeSaturation{0.20f, 0.25f, 0.45f, 0.55f, 0.45f, 0.55f, 0.50f, 0.65f};

// A pixel buffer with y growing upwards from the bottom row. It starts fully transparent, so
// whatever a drawing leaves untouched stays see-through.
class Canvas {
public:
    Canvas(int width, int height) : w(width), h(height), pixels(static_cast<size_t>(width * height), Color32(0, 0, 0, 0)) {}
    // Pixels outside the canvas are dropped, so shapes may overhang the edge. A write replaces the
    // old colour without blending, so later shapes cover earlier ones.
    void Set(int x, int y, Color32 c) {
        if (x >= 0 && y >= 0 && x < w && y < h) pixels[static_cast<size_t>(y * w + x)] = c;
    }
    Color32 Get(int x, int y) const { return pixels[static_cast<size_t>(y * w + x)]; }
    // A number centred at (cx, cy), scale pixels a dot, with a dark rim for any background.
    void Number(int value, int cx, int cy, int scale, Color32 ink) {
        // The value must not be negative: a minus sign has no glyph and would index outside the
        // table.
        const std::string text = std::to_string(value);
        // Each digit takes 3 dots plus a gap of 1, less the gap after the last: two digits at
        // scale 5 are 2 * 4 * 5 - 5 = 35 pixels wide.
        const int width = static_cast<int>(text.size()) * 4 * scale - scale;
        const int x0 = cx - width / 2, y0 = cy - 5 * scale / 2;
        // The rims of the whole number go down before the ink. In a single pass, the rim of one
        // dot would paint over the ink of the dot beside it.
        for (int pass = 0; pass < 2; ++pass)
            for (size_t i = 0; i < text.size(); ++i) {
                const auto& glyph = kDigits[static_cast<size_t>(text[i] - '0')];
                for (int row = 0; row < 5; ++row)
                    for (int col = 0; col < 3; ++col) {
                        // Bit 4 is the left column, 2 the middle and 1 the right.
                        if (!(glyph[static_cast<size_t>(row)] & (4 >> col))) continue;
                        // Glyph rows run from the top down but y grows upwards, hence 4 - row.
                        const int px = x0 + (static_cast<int>(i) * 4 + col) * scale, py = y0 + (4 - row) * scale;
                        const int rim = pass == 0 ? 2 : 0;
                        for (int dy = -rim; dy < scale + rim; ++dy)
                            for (int dx = -rim; dx < scale + rim; ++dx)
                                Set(px + dx, py + dy, pass == 0 ? Color32(30, 30, 40, 255) : ink);
                    }
            }
    }
    std::shared_ptr<engine::Texture2D> Texture(const std::string& name) const {
        auto texture = std::make_shared<engine::Texture2D>(w, h, engine::TextureFormat::RGBA32, false);
        texture->SetPixels32(pixels);
        texture->Apply();
        texture->SetName(name);
        return texture;
    }
    int w, h;
    std::vector<Color32> pixels;
};

// Scales the brightness and forces the result opaque, whatever alpha the colour had.
Color32 Shade(Color c, float factor) { return Color32(Color(c.r * factor, c.g * factor, c.b * factor, 1.0f)); }

// The registry gets the texture under its full name, for lookups by name; the returned sprite
// shares that texture and carries the pivot for use in the world.
std::shared_ptr<engine::Sprite> Register(const std::string& name, const Canvas& canvas, engine::Vector2 pivot) {
    auto texture = canvas.Texture(name);
    engine::Sprites::Register(name, texture);
    auto sprite = engine::Sprite::Create(texture, {0.0f, 0.0f, static_cast<float>(canvas.w), static_cast<float>(canvas.h)},
                                         pivot, BuildingArt::kPixelsPerUnit);
    // Keeps the part after the last slash, so "Building2048/Age0_1" becomes "Age0_1". A name
    // without a slash stays whole, because npos + 1 wraps to 0.
    sprite->SetName(name.substr(name.find_last_of('/') + 1));
    return sprite;
}

// An isometric block on the footprint diamond, taller and brighter with each level; the wonder is
// gold and carries a spire.
Canvas DrawBuilding(int age, int level) {
    Canvas c(kBuildingWidth, kBuildingHeight);
    const int wonder = Constants::WonderLevel(age);
    const bool isWonder = level == wonder;
    // Runs from 0 at level 1 to 1 at the wonder. The max avoids dividing by zero if an age had its
    // wonder at level 1.
    const float progress = static_cast<float>(level - 1) / static_cast<float>(std::max(1, wonder - 1));
    // Each level turns the hue by 0.045, and fmod wraps it round the colour circle: 0.98 + 0.045 =
    // 1.025 becomes 0.025.
    const float hue = std::fmod(kAgeHue[static_cast<size_t>(age)] + 0.045f * static_cast<float>(level), 1.0f);
    const Color base = isWonder ? Color(0.95f, 0.76f, 0.2f, 1.0f)
                                : Color::HSVToRGB(hue, kAgeSaturation[static_cast<size_t>(age)] + 0.3f * progress,
                                                  0.62f + 0.3f * progress, false);
    // With a wonder at level 11, level 6 has progress 0.5 and height 18 + 46 = 64. Ordinary blocks
    // stay below 110, so the wonder at 118 is the tallest.
    const int height = isWonder ? 118 : 18 + static_cast<int>(progress * 92.0f);
    const int cx = kBuildingWidth / 2;
    const int top = kFootY + height;
    for (int x = cx - kFootHalfWidth; x <= cx + kFootHalfWidth; ++x) {
        const int dx = x - cx;
        const float reach = 1.0f - static_cast<float>(std::abs(dx)) / kFootHalfWidth;
        // Half the diamond's height in this column: 40 at the centre, 20 at dx = 27 and 0 at the
        // side corners.
        const int lower = static_cast<int>(std::lround(kFootHalfHeight * reach));
        // Side faces, with a row of windows every 12 pixels.
        for (int y = kFootY - lower; y <= top - lower; ++y) {
            // Heights count from the slanting lower edge, so the windows follow the slope. Of each
            // 12 rows the upper 5 are window, of each 14 columns the outer 9, and a strip below
            // the roof stays plain.
            const bool window = (y - (kFootY - lower)) % 12 >= 7 && (std::abs(dx) % 14) >= 5 && y < top - lower - 4;
            const float light = dx < 0 ? 0.82f : 0.62f;
            c.Set(x, y, Shade(base, window ? light * 0.55f : light));
        }
        // The roof.
        for (int y = top - lower; y <= top + lower; ++y) c.Set(x, y, Shade(base, 1.05f));
    }
    // The spire rises 44 rows from the roof's centre and tapers from a half-width of 7 to 1.
    if (isWonder)
        for (int y = top; y < std::min(kBuildingHeight, top + 44); ++y) {
            const int half = std::max(1, (top + 44 - y) / 6);
            for (int x = cx - half; x <= cx + half; ++x) c.Set(x, y, Shade(base, 1.15f));
        }
    // Drawn last so that roof and spire cannot cover it. Two digits use a smaller scale to stay
    // well inside the roof.
    c.Number(level, cx, top, level >= 10 ? 5 : 6, Color32(255, 255, 255, 255));
    return c;
}

// A striped grey panel for the locked picture; (x + y) % 16 makes diagonal bands 8 pixels wide.
Canvas DrawLocked() {
    Canvas c(kBuildingWidth, kBuildingHeight);
    const Color gray(0.42f, 0.44f, 0.5f, 1.0f);
    for (int x = 14; x < kBuildingWidth - 14; ++x)
        for (int y = 30; y < 150; ++y) c.Set(x, y, Shade(gray, (x + y) % 16 < 8 ? 1.0f : 0.9f));
    // A question mark of blocks.
    const int pattern[5] = {7, 1, 2, 0, 2};
    // Blocks are 14 pixels square. Columns touch, while rows step by 16 and leave a 2-pixel seam.
    // Row 0 is the top one, at y = 125.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
            if (pattern[row] & (4 >> col))
                for (int dy = 0; dy < 14; ++dy)
                    for (int dx = 0; dx < 14; ++dx) c.Set(43 + col * 14 + dx, 125 - row * 16 + dy, Color32(230, 232, 240));
    return c;
}

// Indexed by picture number. The length has to match Drawn::tiles, the loop in Prepare and the
// clamp in Tile.
constexpr std::array<Color, 5> kTileColor{Color(0.45f, 0.68f, 0.36f, 1.0f), Color(0.62f, 0.60f, 0.56f, 1.0f),
                                          Color(0.22f, 0.25f, 0.42f, 1.0f), Color(0.86f, 0.72f, 0.45f, 1.0f),
                                          Color(0.62f, 0.26f, 0.22f, 1.0f)};

Canvas DrawTile(int picture) {
    Canvas c(kTileWidth, kTileHeight);
    const Color color = kTileColor[static_cast<size_t>(picture)];
    const float hw = kTileWidth / 2.0f, hh = kTileHeight / 2.0f;
    for (int y = 0; y < kTileHeight; ++y)
        for (int x = 0; x < kTileWidth; ++x) {
            // Diamond distance from the centre: 0 in the middle, 1 on the edge. Adding 0.5
            // measures from pixel centres, which keeps the shape symmetric.
            const float d = std::fabs(x + 0.5f - hw) / hw + std::fabs(y + 0.5f - hh) / hh;
            if (d > 1.0f) continue;
            // A dark rim outside 0.9, a light bevel from 0.84 to 0.9 and the flat colour inside.
            // Pixel (10, 57) has d = 0.86 + 0.009, so it falls in the bevel.
            c.Set(x, y, Shade(color, d > 0.9f ? 0.7f : (d > 0.84f ? 1.12f : 1.0f)));
        }
    return c;
}

constexpr std::array<Color, Constants::_ageCount> kSky{Color(0.55f, 0.74f, 0.86f, 1.0f), Color(0.62f, 0.80f, 0.92f, 1.0f),
                                                       Color(0.50f, 0.66f, 0.78f, 1.0f), Color(0.58f, 0.58f, 0.62f, 1.0f),
                                                       Color(0.45f, 0.70f, 0.90f, 1.0f), Color(0.06f, 0.07f, 0.18f, 1.0f),
                                                       Color(0.95f, 0.78f, 0.52f, 1.0f), Color(0.93f, 0.62f, 0.48f, 1.0f)};

Canvas DrawBackground(int age) {
    Canvas c(100, 200);
    const Color sky = kSky[static_cast<size_t>(age)];
    for (int y = 0; y < c.h; ++y) {
        // 0 at the bottom and almost 1 at the top, so the sky brightens upwards.
        const float t = static_cast<float>(y) / static_cast<float>(c.h);
        const Color row = Color::Lerp(Color(sky.r * 0.7f, sky.g * 0.7f, sky.b * 0.75f, 1.0f), sky, t);
        for (int x = 0; x < c.w; ++x) {
            // A fixed scatter without a random generator: one pixel in 97 along each row, shifted
            // from row to row, so the stars are the same on each run.
            const bool star = age == Constants::kSpaceAge && ((x * 7919 + y * 104729) % 97 == 0);
            c.Set(x, y, star ? Color32(240, 240, 255) : Color32(row));
        }
    }
    return c;
}

// Round item icons: an arrow turning back, a broom's bristles, a wand with its star.
Canvas DrawItemIcon(int icon) {
    // The icon number also indexes the three colours, so it must be 0 to 2.
    Canvas c(96, 96);
    const Color colors[3] = {Color(0.22f, 0.6f, 0.9f, 1.0f), Color(0.3f, 0.72f, 0.45f, 1.0f), Color(0.98f, 0.72f, 0.12f, 1.0f)};
    const Color32 ink(255, 255, 255);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            // 47.5 is the midpoint of pixels 0 to 95, which centres the disc exactly.
            const float dx = x - 47.5f, dy = y - 47.5f;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r > 46.0f) continue;
            c.Set(x, y, Shade(colors[icon], r > 42.0f ? 0.75f : 1.0f));
            bool mark = false;
            // A ring with a gap on its right side, plus a triangle that narrows to a point at dx =
            // 30 as the arrowhead.
            if (icon == 0) mark = (r > 20.0f && r < 29.0f && !(dx > 0 && dy < 10 && dy > -25)) || (dx > 8 && dx < 30 && dy < -2 && dy > -2 - (30 - dx));
            // Adding 48 keeps the operand of % positive; a negative remainder would pass the < 5
            // test and fill the gaps between the bristles.
            if (icon == 1) mark = (dy > -22 && dy < 4 && (static_cast<int>(dx + 48) % 10) < 5 && std::fabs(dx) < 24) || (std::fabs(dx) < 4 && dy >= 4 && dy < 28);
            if (icon == 2) mark = (std::fabs(dx + dy) < 5 && dx < 10 && dx > -26) || (std::fabs(dx - 16) + std::fabs(dy - 16) < 12);
            if (mark) c.Set(x, y, ink);
        }
    return c;
}

}  // namespace

// Cheap to call repeatedly: after the first full run it returns at the flag.
void BuildingArt::Prepare() {
    Drawn& d = D();
    if (d.ready) return;
    d.buildings.assign(Constants::_ageCount, {});
    // Levels are pushed in ascending order from 1, which is what lets Building find a level at
    // index level - 1. The pivot is the footprint centre, 44 / 208 of the height, so a building
    // placed at a tile's position stands on its middle.
    for (int age = 0; age < Constants::_ageCount; ++age)
        for (int level = 1; level <= Constants::WonderLevel(age); ++level)
            d.buildings[static_cast<size_t>(age)].push_back(
                Register(BuildingName(age, level), DrawBuilding(age, level),
                         {0.5f, static_cast<float>(kFootY) / static_cast<float>(kBuildingHeight)}));
    // The returned sprite is not kept; this picture is reached by name.
    Register(LockedName(), DrawLocked(), {0.5f, 0.5f});
    for (int picture = 0; picture < 5; ++picture)
        d.tiles[static_cast<size_t>(picture)] = Register(TileName(picture), DrawTile(picture), {0.5f, 0.5f});
    // Skies and item icons are registered as plain textures, with no world sprite made for them.
    for (int age = 0; age < Constants::_ageCount; ++age)
        engine::Sprites::Register(BackgroundName(age), DrawBackground(age).Texture(BackgroundName(age)));
    for (int icon = 0; icon < 3; ++icon) engine::Sprites::Register(ItemIconName(icon), DrawItemIcon(icon).Texture(ItemIconName(icon)));
    d.ready = true;
}

// Age 2, level 5 gives "Building2048/Age2_5". Prepare registers under the same functions' results,
// so a changed format stays consistent as long as callers use them too. Arguments are not
// range-checked here.
std::string BuildingArt::BuildingName(int age, int level) {
    return "Building2048/Age" + std::to_string(age) + "_" + std::to_string(level);
}
std::string BuildingArt::LockedName() { return "Building2048/Locked"; }
std::string BuildingArt::TileName(int picture) { return "Building2048/Tile" + std::to_string(picture); }
std::string BuildingArt::BackgroundName(int age) { return "Building2048/Sky" + std::to_string(age); }
std::string BuildingArt::ItemIconName(int icon) { return "Building2048/Item" + std::to_string(icon); }

// The age is clamped but the level is not: a level below 1 or above the age's wonder gives null,
// which callers must handle.
std::shared_ptr<engine::Sprite> BuildingArt::Building(int age, int level) {
    Prepare();
    const auto& row = D().buildings[static_cast<size_t>(Constants::Clamp(age))];
    return level >= 1 && level <= static_cast<int>(row.size()) ? row[static_cast<size_t>(level - 1)] : nullptr;
}

// Out-of-range pictures fall back to the nearest tile, so 7 gives tile 4.
std::shared_ptr<engine::Sprite> BuildingArt::Tile(int picture) {
    Prepare();
    return D().tiles[static_cast<size_t>(std::clamp(picture, 0, 4))];
}

}  // namespace skorvel::building2048
