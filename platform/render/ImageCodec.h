#pragma once
// PNG and JPEG in and PNG out, on stb. Files keep their top row first; our buffers the bottom row.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/PixelBuffer.h"

namespace engine::detail {

struct DecodedImage {
    PixelBuffer buffer;
    bool hasAlpha = false;  // the file carried an alpha channel
    bool isPng = false;
};

std::optional<DecodedImage> DecodeImage(std::span<const uint8_t> bytes);
// Writes RGBA when withAlpha, else RGB; empty on failure.
std::vector<uint8_t> EncodePng(const PixelBuffer& buffer, bool withAlpha);

}  // namespace engine::detail
