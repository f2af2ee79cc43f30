#pragma once
// Sprites and textures by resource path. A sprite comes from a shipped PNG or JPEG, else from its
// declared pixel size in assets/Sprites/sizes.json ({"name": [width, height], ...}), else it is a
// 100x100 placeholder, so every sprite has a pixel rect. Each name loads once per app run.
#include <memory>
#include <string_view>

namespace engine {

class Sprite;
class Texture2D;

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
};

}  // namespace engine
