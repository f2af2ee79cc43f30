/*
 * Keeps an image in CPU memory and serves reads, writes, decoding, encoding and frame capture on
 * it. Pixel access goes through Pixels(), which allocates the buffer on first use, and colours
 * written from outside pass through Store, which keeps textures without alpha opaque. Single-pixel
 * access wraps its coordinates, while block access rejects a block that leaves the texture. Pixel
 * writes do not change the version, so Apply must follow them; LoadImage and Reinitialize raise it
 * themselves.
 */
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Debug.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Rendering.h"

namespace engine {

namespace {

constexpr Color32 kFreshPixel(255, 255, 255, 255);

// The % operator keeps the sign of v, so negatives are shifted up: with size 4, -1 gives -1 and
// then 3.
int Repeat(int v, int size) {
    const int m = v % size;
    return m < 0 ? m + size : m;
}

// One period is the image followed by its reflection. With size 4, 3 and 4 both give 3, 7 gives 0,
// and -1 repeats to 7 and gives 0.
int Mirror(int v, int size) {
    const int period = 2 * size;
    const int m = Repeat(v, period);
    return m < size ? m : period - 1 - m;
}

int WrapAxis(int v, int size, TextureWrapMode mode) {
    switch (mode) {
        case TextureWrapMode::Repeat: return Repeat(v, size);
        case TextureWrapMode::Mirror: return Mirror(v, size);
        // Reflects once about the zero edge and then clamps: with size 4, -1 gives 0, -2 gives 1
        // and -6 gives 3.
        case TextureWrapMode::MirrorOnce: return std::clamp(v < 0 ? -1 - v : v, 0, size - 1);
        case TextureWrapMode::Clamp: break;
    }
    return std::clamp(v, 0, size - 1);
}

}  // namespace

// Sizes below 1 become 1, because wrapping takes a remainder by the size and clamping needs size -
// 1 to be at least 0.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : _width(std::max(1, width)), _height(std::max(1, height)), _format(format), _mipChain(mipChain) {}

// Const because reads also need the buffer, which is mutable: the first read of an untouched
// texture allocates it in opaque white.
PixelBuffer& Texture2D::Pixels() const {
    if (_pixels.empty()) _pixels = PixelBuffer(_width, _height, kFreshPixel);
    return _pixels;
}

const PixelBuffer& Texture2D::pixelBuffer() const { return Pixels(); }

void Texture2D::Wrap(int& x, int& y) const {
    x = WrapAxis(x, _width, wrapMode());
    y = WrapAxis(y, _height, wrapMode());
}

// A texture without alpha holds 255 in every pixel, whatever the caller passes.
Color32 Texture2D::Store(Color32 c) const {
    if (!hasAlpha()) c.a = 255;
    return c;
}

Color32 Texture2D::Store(Color color) const { return Store(Color32(color)); }

Color Texture2D::GetPixel(int x, int y) const {
    Wrap(x, y);
    return Pixels().at(x, y);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Pixel centres lie at half coordinates, hence the 0.5 shift. With width 4, u = 0.5 gives fx =
    // 1.5, so columns 1 and 2 mix equally.
    const float fx = u * static_cast<float>(_width) - 0.5f, fy = v * static_cast<float>(_height) - 0.5f;
    // Floor, not a plain cast, which would round towards zero: u = 0 gives fx = -0.5, and x0 must
    // be -1 for tx to be 0.5. GetPixel then wraps column -1.
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    const Color bottom = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    const Color top = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::Lerp(bottom, top, ty);
}

void Texture2D::SetPixel(int x, int y, Color color) {
    Wrap(x, y);
    Pixels().at(x, y) = Store(color);
}

std::vector<Color> Texture2D::GetPixels() const { return GetPixels(0, 0, _width, _height); }

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > _width || y + blockHeight > _height) {
        Debug::LogError("Texture2D.GetPixels: the block must lie inside the texture.");
        return {};
    }
    std::vector<Color> out;
    out.reserve(static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight));
    const PixelBuffer& p = Pixels();
    for (int row = y; row < y + blockHeight; ++row)
        for (int col = x; col < x + blockWidth; ++col) out.push_back(p.at(col, row));
    return out;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) { SetPixels(0, 0, _width, _height, colors); }

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors) {
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > _width || y + blockHeight > _height) {
        Debug::LogError("Texture2D.SetPixels: the block must lie inside the texture.");
        return;
    }
    // Checked before the first write, so a list of the wrong length changes nothing.
    if (colors.size() != static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight)) {
        Debug::LogError("Texture2D.SetPixels: " + std::to_string(colors.size()) + " colours for a block of " +
                        std::to_string(blockWidth) + "x" + std::to_string(blockHeight) + ".");
        return;
    }
    PixelBuffer& p = Pixels();
    size_t i = 0;
    for (int row = y; row < y + blockHeight; ++row)
        for (int col = x; col < x + blockWidth; ++col) p.at(col, row) = Store(colors[i++]);
}

std::vector<Color32> Texture2D::GetPixels32() const { return Pixels().pixels; }

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    PixelBuffer& p = Pixels();
    if (colors.size() != p.pixels.size()) {
        Debug::LogError("Texture2D.SetPixels32: " + std::to_string(colors.size()) + " colours for " +
                        std::to_string(p.pixels.size()) + " pixels.");
        return;
    }
    for (size_t i = 0; i < colors.size(); ++i) p.pixels[i] = Store(colors[i]);
}

// The new version is what tells a back end to upload. Giving up readability only clears the flag;
// the pixels stay in memory.
void Texture2D::Apply(bool, bool makeNoLongerReadable) {
    ++_version;
    if (makeNoLongerReadable) _readable = false;
}

bool Texture2D::Reinitialize(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    _width = width;
    _height = height;
    // Dropping the buffer is enough: the next access allocates one of the new size.
    _pixels = PixelBuffer();
    ++_version;
    return true;
}

bool Texture2D::LoadImage(std::span<const uint8_t> data, bool markNonReadable) {
    auto image = detail::DecodeImage(data);
    // Nothing has been assigned yet, so a failed decode leaves size, format, pixels and version as
    // they were.
    if (!image) return false;
    _width = image->buffer.width;
    _height = image->buffer.height;
    _format = image->isPng ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    _pixels = std::move(image->buffer);
    // Relies on _format having been set above; without that order the old format would decide.
    if (!hasAlpha())
        for (Color32& c : _pixels.pixels) c.a = 255;
    _readable = !markNonReadable;
    ++_version;
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const { return detail::EncodePng(Pixels(), hasAlpha()); }

void Texture2D::ReadPixels(Rect source, int destX, int destY, bool) {
    const std::shared_ptr<RenderTexture> target = RenderTexture::active();
    const PixelBuffer picture = target ? Rendering::backend().ReadTarget(*target) : Rendering::backend().ReadScreen();
    const int sx = static_cast<int>(std::lround(source.x)), sy = static_cast<int>(std::lround(source.y));
    const int sw = static_cast<int>(std::lround(source.width)), sh = static_cast<int>(std::lround(source.height));
    // Only logs: the loop still copies the part that overlaps. With source x -2, width 4 and destX
    // 0, columns 0 and 1 keep their pixels, and columns 2 and 3 receive source columns 0 and 1.
    if (sx < 0 || sy < 0 || sx + sw > picture.width || sy + sh > picture.height)
        Debug::LogError("Trying to read pixels out of bounds");
    PixelBuffer& p = Pixels();
    for (int row = 0; row < sh; ++row)
        for (int col = 0; col < sw; ++col) {
            const int fromX = sx + col, fromY = sy + row, toX = destX + col, toY = destY + row;
            if (fromX < 0 || fromY < 0 || fromX >= picture.width || fromY >= picture.height) continue;
            if (toX < 0 || toY < 0 || toX >= _width || toY >= _height) continue;
            p.at(toX, toY) = Store(picture.at(fromX, fromY));
        }
}

}  // namespace engine
