/*
 * Turns resource paths into shared textures and sprites, caching both under the exact path string
 * asked for. Load asks LoadTexture first, then falls back to a declared size, then to the
 * placeholder size, and keeps whatever came out. Register puts a texture into the same cache, so
 * later loads find it before files are searched. All state sits in one Loaded object reached
 * through L(), which the registered reset replaces with a fresh one.
 */
#include "platform/render/Sprites.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/StaticState.h"
#include "platform/resources/AssetPath.h"
#include "platform/resources/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace engine {

namespace {

constexpr Vector2 kCentre = {0.5f, 0.5f};

struct PixelSize {
    int width;
    int height;
};

struct Loaded {
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures;
    // Unset means the sizes were not read yet; an empty map means they were read and gave nothing
    // usable.
    std::optional<std::map<std::string, PixelSize>> declared;  // by case-folded name
    uint64_t generation = 0;
};

Loaded& L() {
    static Loaded loaded;
    return loaded;
}

[[maybe_unused]] const bool kLoadedReset = StaticState::Register([] { L() = Loaded{}; });

std::string LastSegment(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

const std::map<std::string, PixelSize>& Declared() {
    auto& declared = L().declared;
    if (declared) return *declared;
    // Set before reading, so a missing or malformed file leaves an empty map and is not read and
    // logged again on every lookup.
    declared.emplace();
    const auto json = Resources::LoadJson(Sprites::kSizesPath);
    if (!json) return *declared;
    if (!json->is_object()) {
        Debug::LogError(std::string(Sprites::kSizesPath) + ": expected an object of name -> [width, height]");
        return *declared;
    }
    for (const auto& [name, size] : json->items()) {
        if (!size.is_array() || size.size() != 2 || !size[0].is_number_integer() || !size[1].is_number_integer() ||
            size[0].get<int>() <= 0 || size[1].get<int>() <= 0) {
            Debug::LogWarning(std::string(Sprites::kSizesPath) + ": '" + name + "' needs [width, height] in pixels");
            // One bad entry is dropped and the rest still count.
            continue;
        }
        (*declared)[FoldCase(name)] = {size[0].get<int>(), size[1].get<int>()};
    }
    return *declared;
}

std::optional<PixelSize> DeclaredSize(std::string_view name) {
    const auto& declared = Declared();
    // The full path wins over its last segment: "UI/Ball" looks for "ui/ball" first, then "ball",
    // so an entry can serve one path or every folder.
    for (const std::string& key : {FoldCase(name), FoldCase(LastSegment(name))})
        if (auto it = declared.find(key); it != declared.end()) return it->second;
    return std::nullopt;
}

std::shared_ptr<Sprite> WholeImage(std::shared_ptr<Texture2D> texture, const std::string& name) {
    // Measured before the next line moves the texture away.
    const Rect rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    auto sprite = Sprite::Create(std::move(texture), rect, kCentre);
    sprite->SetName(name);
    return sprite;
}

std::shared_ptr<Sprite> StandIn(const std::string& name, PixelSize size) {
    // Pixels are never allocated unless someone reads them.
    auto texture = std::make_shared<Texture2D>(size.width, size.height);
    texture->SetName(name);
    return WholeImage(std::move(texture), name);
}

}  // namespace

std::shared_ptr<Texture2D> Sprites::LoadTexture(std::string_view path) {
    auto& textures = L().textures;
    if (auto it = textures.find(path); it != textures.end()) return it->second;
    const auto file = Resources::FindFile(path, ResourceKind::Texture);
    // A miss is not cached, nor is a failed decode below, so the next call searches again.
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The 2x2 size is only a start; LoadImage takes the size of the picture.
    auto texture = std::make_shared<Texture2D>(2, 2);
    if (!texture->LoadImage(bytes)) {
        Debug::LogError("Sprites: " + file->string() + " is not a PNG or JPEG image");
        return nullptr;
    }
    texture->SetName(file->stem().string());
    textures.emplace(std::string(path), texture);
    return texture;
}

void Sprites::Register(std::string_view path, std::shared_ptr<Texture2D> texture) {
    if (!texture) return;
    auto& loaded = L();
    if (auto it = loaded.sprites.find(path); it != loaded.sprites.end()) loaded.sprites.erase(it);
    if (texture->name().empty()) texture->SetName(LastSegment(path));
    loaded.textures.insert_or_assign(std::string(path), std::move(texture));
    ++loaded.generation;
}

uint64_t Sprites::generation() { return L().generation; }

// Splits the folded last segment at every non-letter and compares whole words. "ball_shadow" and
// "Ball2" give Disc, while "football" is one unknown word and stays Box. A "ring" returns at once
// and so beats a round word on either side: "ball_ring" is Ring.
StandInShape Sprites::StandInShapeOf(std::string_view name) {
    const std::string last = FoldCase(LastSegment(name));
    StandInShape shape = StandInShape::Box;
    size_t start = 0;
    while (start < last.size()) {
        size_t end = start;
        while (end < last.size() && std::isalpha(static_cast<unsigned char>(last[end]))) ++end;
        const std::string_view word = std::string_view(last).substr(start, end - start);
        if (word == "ring") return StandInShape::Ring;
        if (word == "circle" || word == "dot" || word == "disc" || word == "ball" || word == "round")
            shape = StandInShape::Disc;
        start = end + 1;
    }
    return shape;
}

std::shared_ptr<Sprite> Sprites::Load(std::string_view name) {
    auto& sprites = L().sprites;
    if (auto it = sprites.find(name); it != sprites.end()) return it->second;
    const std::string shortName = LastSegment(name);
    std::shared_ptr<Sprite> sprite;
    if (auto texture = LoadTexture(name)) {
        sprite = WholeImage(std::move(texture), shortName);
    } else if (auto size = DeclaredSize(name)) {
        sprite = StandIn(shortName, *size);
    } else {
        sprite = StandIn(shortName, {kPlaceholderSize, kPlaceholderSize});
    }
    sprites.emplace(std::string(name), sprite);
    return sprite;
}

}  // namespace engine
