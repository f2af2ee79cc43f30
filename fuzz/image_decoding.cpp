// Pictures come from an unauthenticated server (house-ad icons). Decoding must stay within its
// bounds whatever the bytes, and a picture that decodes writes back as a PNG of the same pixels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/core/Debug.h"
#include "platform/render/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Debug::setConsole(false);
    const engine::detail::ImageLimits limits;
    const auto image = engine::detail::DecodeImage(std::span<const uint8_t>(data, size), limits);
    if (!image) return 0;
    const engine::PixelBuffer& p = image->buffer;
    if (p.width <= 0 || p.height <= 0 || p.width > limits.maxSide || p.height > limits.maxSide ||
        p.pixels.size() != static_cast<size_t>(p.width) * static_cast<size_t>(p.height))
        std::abort();
    const auto png = engine::detail::EncodePng(p, true);
    const auto again = engine::detail::DecodeImage(png, limits);
    if (!again || again->buffer.width != p.width || again->buffer.height != p.height) std::abort();
    for (size_t i = 0; i < p.pixels.size(); ++i)
        if (!(again->buffer.pixels[i] == p.pixels[i])) std::abort();
    return 0;
}
