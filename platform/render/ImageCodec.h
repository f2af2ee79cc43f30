#pragma once
// PNG in and out on libspng, JPEG in on libjpeg-turbo. Files keep their top row first; our buffers
// the bottom row. Decoding is bounded before any pixel memory is taken: pictures come from outside
// (house-ad icons), and a few bytes can announce gigabytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/PixelBuffer.h"

namespace engine::detail {

struct ImageLimits {
    int maxSide = 2048;  // pixels, either side: icons and banners
    size_t maxPixelBytes = size_t{2048} * 2048 * 4;
    size_t maxChunkBytes = size_t{4} << 20;  // one PNG chunk, and all ancillary chunks together
};

struct DecodedImage {
    PixelBuffer buffer;
    bool hasAlpha = false;  // the file carried an alpha channel or a transparency chunk
    bool isPng = false;
};

// Nothing, with a log line naming why, when the bytes are no PNG or JPEG or are past the limits.
std::optional<DecodedImage> DecodeImage(std::span<const uint8_t> bytes, const ImageLimits& limits = {});
// Writes RGBA when withAlpha, else RGB; empty on failure.
std::vector<uint8_t> EncodePng(const PixelBuffer& buffer, bool withAlpha);

}  // namespace engine::detail
