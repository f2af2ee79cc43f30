#pragma once
// A CPU-side image: pixels by coordinate (origin bottom left), PNG/JPEG in, PNG out, and reads of
// the drawn frame. Pixels are allocated on first touch, so a texture declared only by its size
// (a sprite we do not ship) costs nothing.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/Texture.h"

namespace engine {

enum class TextureFormat { RGB24, RGBA32, ARGB32 };

class Texture2D : public Texture {
public:
    // Fresh pixels read opaque white.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);
    Texture2D(const Texture2D& other) = default;

    int width() const override { return _width; }
    int height() const override { return _height; }
    TextureFormat format() const { return _format; }
    bool hasAlpha() const { return _format != TextureFormat::RGB24; }
    bool mipChain() const { return _mipChain; }
    bool isReadable() const { return _readable; }

    // Coordinates outside the texture wrap or clamp by wrapMode, on reads and writes alike.
    Color GetPixel(int x, int y) const;
    Color GetPixelBilinear(float u, float v) const;
    void SetPixel(int x, int y, Color color);
    // Row by row from the bottom.
    std::vector<Color> GetPixels() const;
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    void SetPixels(const std::vector<Color>& colors);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
    std::vector<Color32> GetPixels32() const;
    void SetPixels32(const std::vector<Color32>& colors);

    // Hands the pixels to the drawing back end (it uploads on a new version).
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    // New size, same format; the pixels start afresh.
    bool Reinitialize(int width, int height);

    // PNG or JPEG; the texture takes the image's size (PNG gives RGBA32, JPEG RGB24). False, and the
    // texture unchanged, when the bytes are no image.
    bool LoadImage(std::span<const uint8_t> data, bool markNonReadable = false);
    std::vector<uint8_t> EncodeToPNG() const;

    // Copies source (pixels of RenderTexture::active, or of the screen when none is active) to
    // (destX, destY). Whatever falls outside either image is skipped; reading outside the source
    // logs an error.
    void ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps = true);

    uint64_t version() const { return _version; }
    const PixelBuffer& pixelBuffer() const;

private:
    PixelBuffer& Pixels() const;
    void Wrap(int& x, int& y) const;
    Color32 Store(Color color) const;
    Color32 Store(Color32 color) const;

    int _width;
    int _height;
    TextureFormat _format;
    bool _mipChain;
    bool _readable = true;
    uint64_t _version = 0;
    mutable PixelBuffer _pixels;
};

}  // namespace engine
