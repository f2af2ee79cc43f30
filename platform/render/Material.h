#pragma once
// Shader name plus named properties: colours and vectors, floats and ints, textures with offset and
// scale. Materials are assets shared through std::shared_ptr; a renderer's own copy is made by
// Renderer::material. We draw no shaders, so every material answers for "_Color" and "_MainTex".
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"

namespace engine {

class Texture;

// A shader is only a name here; the drawing back end maps names to programs.
class Shader {
public:
    explicit Shader(std::string name) : _name(std::move(name)) {}
    const std::string& name() const { return _name; }
    // Every name resolves; the same name gives the same shader.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // 3000 (transparent) for sprite, UI, particle and transparent shaders, else 2000 (geometry).
    int renderQueue() const;

    static constexpr int kGeometryQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

private:
    std::string _name;
};

class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    explicit Material(std::string_view shaderName) : Material(Shader::Find(shaderName)) {}
    Material(const Material& source) = default;
    Material& operator=(const Material&) = delete;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::shared_ptr<Shader>& shader() const { return _shader; }
    void SetShader(std::shared_ptr<Shader> shader);

    Color color() const { return GetColor(kColor); }
    void SetColor(Color color) { SetColor(kColor, color); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTex, std::move(texture)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTex, offset); }
    Vector2 mainTextureScale() const { return GetTextureScale(kMainTex); }
    void SetMainTextureScale(Vector2 scale) { SetTextureScale(kMainTex, scale); }

    // Colours and vectors share one store, as floats and ints do. A missing property reads as
    // zero (clear for a colour).
    void SetColor(std::string_view name, Color color);
    Color GetColor(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    Vector4 GetVector(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    Vector2 GetTextureScale(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    void EnableKeyword(std::string_view keyword) { _keywords.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return _keywords.contains(keyword); }

    // The shader's queue until one is set; -1 goes back to the shader's.
    int renderQueue() const;
    void SetRenderQueue(int queue) { _renderQueue = queue; }

    // Takes every property and keyword of source; name and shader stay.
    void CopyPropertiesFromMaterial(const Material& source);

    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vector2 offset = Vector2::zero();
        Vector2 scale = Vector2::one();
    };
    // For the drawing back end.
    const std::map<std::string, Color, std::less<>>& colorProperties() const { return _colors; }
    const std::map<std::string, float, std::less<>>& floatProperties() const { return _floats; }
    const std::map<std::string, TextureSlot, std::less<>>& textureProperties() const { return _textures; }

    // The shared stock materials: meshes, sprites and particles get these until given their own.
    static std::shared_ptr<Material> defaultMaterial();
    static std::shared_ptr<Material> spritesDefault();
    static std::shared_ptr<Material> particleDefault();

    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTex = "_MainTex";

private:
    TextureSlot& Slot(std::string_view name);

    std::string _name;
    std::shared_ptr<Shader> _shader;
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, TextureSlot, std::less<>> _textures;
    std::set<std::string, std::less<>> _keywords;
    int _renderQueue = -1;
};

}  // namespace engine
