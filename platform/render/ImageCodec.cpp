#include "platform/render/ImageCodec.h"

#include <algorithm>
#include <climits>
#include <cstring>

// Static linkage keeps stb's symbols private to this file, so another library that embeds stb
// cannot clash with ours at link time.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine::detail {

namespace {

constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int kRgba = 4;
constexpr int kRgb = 3;

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::optional<DecodedImage> DecodeImage(std::span<const uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                                          &channels, kRgba);
    if (!data) return std::nullopt;
    DecodedImage image;
    image.buffer = PixelBuffer(width, height);
    image.hasAlpha = channels == 2 || channels == 4;
    image.isPng = bytes.size() >= sizeof kPngSignature &&
                  std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0;
    for (int y = 0; y < height; ++y) {
        const stbi_uc* row = data + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * kRgba;
        for (int x = 0; x < width; ++x) {
            const stbi_uc* p = row + static_cast<size_t>(x) * kRgba;
            image.buffer.at(x, y) = Color32(p[0], p[1], p[2], p[3]);
        }
    }
    stbi_image_free(data);
    return image;
}

std::vector<uint8_t> EncodePng(const PixelBuffer& buffer, bool withAlpha) {
    if (buffer.width <= 0 || buffer.height <= 0) return {};
    const int channels = withAlpha ? kRgba : kRgb;
    std::vector<uint8_t> raw(static_cast<size_t>(buffer.width) * static_cast<size_t>(buffer.height) * channels);
    size_t i = 0;
    for (int y = buffer.height - 1; y >= 0; --y)
        for (int x = 0; x < buffer.width; ++x) {
            const Color32 c = buffer.at(x, y);
            raw[i++] = c.r;
            raw[i++] = c.g;
            raw[i++] = c.b;
            if (withAlpha) raw[i++] = c.a;
        }
    std::vector<uint8_t> out;
    if (!stbi_write_png_to_func(AppendBytes, &out, buffer.width, buffer.height, channels, raw.data(),
                                buffer.width * channels))
        return {};
    return out;
}

}  // namespace engine::detail
