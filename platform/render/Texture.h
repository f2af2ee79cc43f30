#pragma once
// The shared part of every texture: size, sampling settings and an id the back ends key their copies
// on. Textures are assets held by std::shared_ptr, not scene objects.
#include <cstdint>
#include <string>

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };

class Texture {
public:
    virtual ~Texture() = default;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    virtual int width() const = 0;
    virtual int height() const = 0;

    // Sampling settings are kept for the drawing back end; the model does not filter.
    FilterMode filterMode() const { return _filterMode; }
    void SetFilterMode(FilterMode mode) { _filterMode = mode; }
    TextureWrapMode wrapMode() const { return _wrapMode; }
    void SetWrapMode(TextureWrapMode mode) { _wrapMode = mode; }
    int anisoLevel() const { return _anisoLevel; }
    void SetAnisoLevel(int level) { _anisoLevel = level; }

    uint64_t id() const { return _id; }

protected:
    Texture() : _id(NextId()) {}
    // A copy is a new texture with its own id.
    Texture(const Texture& other)
        : _name(other._name), _filterMode(other._filterMode), _wrapMode(other._wrapMode),
          _anisoLevel(other._anisoLevel), _id(NextId()) {}
    Texture& operator=(const Texture&) = delete;

private:
    static uint64_t NextId() {
        static uint64_t next = 0;
        return ++next;
    }

    std::string _name;
    FilterMode _filterMode = FilterMode::Bilinear;
    TextureWrapMode _wrapMode = TextureWrapMode::Repeat;
    int _anisoLevel = 1;
    uint64_t _id;
};

}  // namespace engine
