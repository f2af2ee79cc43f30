/*
 * Keeps shaders by name and lets materials hold named colours, numbers, textures and keywords on
 * top of one. Setters create a missing entry, while getters return a default and leave the maps
 * unchanged. A material always has a shader, which renderQueue relies on. The stock materials are
 * built on first request and then shared, so a change made through one pointer is seen by every
 * holder.
 */
#include "platform/render/Material.h"

#include <unordered_map>

#include "platform/core/StaticState.h"
#include "platform/render/Texture.h"

namespace engine {

namespace {

constexpr std::string_view kStandardShader = "Standard";
constexpr std::string_view kSpritesShader = "Sprites/Default";
constexpr std::string_view kParticleShader = "Particles/Standard Unlit";

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// A function-local static is built on first use, so Find also works while other static objects are
// still being initialised.
std::unordered_map<std::string, std::shared_ptr<Shader>>& Shaders() {
    static std::unordered_map<std::string, std::shared_ptr<Shader>> shaders;
    return shaders;
}

struct Stock {
    std::shared_ptr<Material> standard;
    std::shared_ptr<Material> sprites;
    std::shared_ptr<Material> particles;
};

Stock& StockMaterials() {
    static Stock stock;
    return stock;
}

std::shared_ptr<Material> Named(std::string_view shader, std::string name) {
    auto material = std::make_shared<Material>(shader);
    material->SetName(std::move(name));
    return material;
}

// A changed stock material stays changed for the app run; a fresh app starts from new ones.
[[maybe_unused]] const bool kStockReset = StaticState::Register([] { StockMaterials() = Stock{}; });

}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto& shaders = Shaders();
    auto it = shaders.find(std::string(name));
    // Any name gets a shader, created on first request; later calls with that name return the same
    // object, so the result is never null.
    if (it == shaders.end()) it = shaders.emplace(std::string(name), std::make_shared<Shader>(std::string(name))).first;
    return it->second;
}

int Shader::renderQueue() const {
    // Chosen by case-sensitive substrings of the name: "Sprites/Default" lands in the transparent
    // queue, "Standard" in the geometry queue.
    const bool transparent = Contains(_name, "Transparent") || Contains(_name, "Sprites/") ||
                             Contains(_name, "UI/") || Contains(_name, "Particles/");
    return transparent ? kTransparentQueue : kGeometryQueue;
}

Material::Material(std::shared_ptr<Shader> shader) : _shader(shader ? std::move(shader) : Shader::Find(kStandardShader)) {
    // These two entries exist from the start, so HasProperty is true for both before anything is
    // set.
    _colors.emplace(kColor, Color::white());
    _textures.emplace(kMainTex, TextureSlot{});
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    // Null is ignored and the current shader stays, so _shader can be dereferenced without a
    // check.
    if (shader) _shader = std::move(shader);
}

void Material::SetColor(std::string_view name, Color color) {
    auto it = _colors.find(name);
    if (it == _colors.end()) {
        _colors.emplace(std::string(name), color);
    } else {
        it->second = color;
    }
}

Color Material::GetColor(std::string_view name) const {
    auto it = _colors.find(name);
    return it == _colors.end() ? Color::clear() : it->second;
}

// Vectors live in the colour map: a vector and a colour of the same name overwrite each other, and
// an unset vector reads as the clear colour's components.
void Material::SetVector(std::string_view name, Vector4 v) { SetColor(name, Color(v.x, v.y, v.z, v.w)); }

Vector4 Material::GetVector(std::string_view name) const {
    const Color c = GetColor(name);
    return {c.r, c.g, c.b, c.a};
}

void Material::SetFloat(std::string_view name, float value) {
    auto it = _floats.find(name);
    if (it == _floats.end()) {
        _floats.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
}

float Material::GetFloat(std::string_view name) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? 0.0f : it->second;
}

// Adds the slot if it is missing, so setting just an offset or scale makes HasProperty true while
// GetTexture still returns null.
Material::TextureSlot& Material::Slot(std::string_view name) {
    auto it = _textures.find(name);
    if (it == _textures.end()) it = _textures.emplace(std::string(name), TextureSlot{}).first;
    return it->second;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { Slot(name).texture = std::move(texture); }

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    auto it = _textures.find(name);
    return it == _textures.end() ? nullptr : it->second.texture;
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) { Slot(name).offset = offset; }

Vector2 Material::GetTextureOffset(std::string_view name) const {
    auto it = _textures.find(name);
    return it == _textures.end() ? Vector2::zero() : it->second.offset;
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) { Slot(name).scale = scale; }

Vector2 Material::GetTextureScale(std::string_view name) const {
    auto it = _textures.find(name);
    // One, not zero, for an unknown name, so that the texture coordinates stay unscaled.
    return it == _textures.end() ? Vector2::one() : it->second.scale;
}

bool Material::HasProperty(std::string_view name) const {
    return _colors.contains(name) || _floats.contains(name) || _textures.contains(name);
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = _keywords.find(keyword);
    if (it != _keywords.end()) _keywords.erase(it);
}

// A negative _renderQueue means no override, and the shader's queue applies; 0 counts as an
// override.
int Material::renderQueue() const { return _renderQueue >= 0 ? _renderQueue : _shader->renderQueue(); }

// The shader is not copied, but the queue override is. Textures are shared with the source, not
// duplicated.
void Material::CopyPropertiesFromMaterial(const Material& source) {
    if (&source == this) return;
    _colors = source._colors;
    _floats = source._floats;
    _textures = source._textures;
    _keywords = source._keywords;
    _renderQueue = source._renderQueue;
}

// After a reset the next call builds a new material, while holders of the old pointer keep the old
// one alive.
std::shared_ptr<Material> Material::defaultMaterial() {
    auto& stock = StockMaterials();
    if (!stock.standard) stock.standard = Named(kStandardShader, "Default-Material");
    return stock.standard;
}

std::shared_ptr<Material> Material::spritesDefault() {
    auto& stock = StockMaterials();
    if (!stock.sprites) stock.sprites = Named(kSpritesShader, "Sprites-Default");
    return stock.sprites;
}

std::shared_ptr<Material> Material::particleDefault() {
    auto& stock = StockMaterials();
    if (!stock.particles) stock.particles = Named(kParticleShader, "Default-ParticleSystem");
    return stock.particles;
}

}  // namespace engine
