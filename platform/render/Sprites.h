#pragma once
// Sprites and textures by resource path. A sprite comes from a shipped PNG or JPEG, else from its
// declared pixel size in assets/Sprites/sizes.json ({"name": [width, height], ...}), else it is a
// 100x100 placeholder, so every sprite has a pixel rect. Each name loads once per app run.
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

class Sprite;
class Texture2D;

// How a sprite we ship no picture for is drawn: a round name ("circle", "dot", "disc", "ball",
// "round", also as a word of a longer name such as "ball_shadow") as a disc, a "ring" as a ring,
// everything else as a box.
enum class StandInShape { Box, Disc, Ring };

class Sprites {
public:
    static constexpr int kPlaceholderSize = 100;
    static constexpr const char* kSizesPath = "Sprites/sizes";

    // Never null. The sprite covers the whole image, pivot in the centre, 100 pixels per unit, and
    // is named after the path's last segment.
    static std::shared_ptr<Sprite> Load(std::string_view name);
    // Null when no image file has the path.
    static std::shared_ptr<Texture2D> LoadTexture(std::string_view path);
    // A picture made in code, found from now on under the path as a shipped file would be: by
    // LoadTexture, and by Load as a sprite over the whole picture. Replaces what the path gave.
    static void Register(std::string_view path, std::shared_ptr<Texture2D> texture);
    // Grows with every Register, so a drawing back end that remembered "no picture" for a name
    // looks again: a picture that arrives after the first frame reaches the screen.
    static uint64_t generation();

    static StandInShape StandInShapeOf(std::string_view name);
};

}  // namespace engine
