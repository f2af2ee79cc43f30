/*
 * Converts between encoded pictures and bottom-up pixel buffers. DecodeImage picks the decoder by
 * the leading bytes, and both decoders go the same way: read the header, check the size with
 * WithinLimits, and only then allocate and decode. Failures come back as an empty optional or an
 * empty vector, not as exceptions of this code's own. Library handles sit in unique_ptrs, so each
 * early return frees them.
 */
#include "platform/render/ImageCodec.h"

#include <spng.h>
#include <turbojpeg.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/core/Debug.h"

namespace engine::detail {

namespace {

constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kJpegStart[] = {0xFF, 0xD8, 0xFF};
constexpr size_t kRgba = 4;
constexpr size_t kRgb = 3;

// The length is compared first, so input shorter than the signature is never read past its end.
bool StartsWith(std::span<const uint8_t> bytes, std::span<const uint8_t> magic) {
    return bytes.size() >= magic.size() && std::memcmp(bytes.data(), magic.data(), magic.size()) == 0;
}

void Refuse(const std::string& why) { Debug::LogWarning("Image not decoded: " + why); }

// Past the bound a picture is refused before its pixels are allocated.
bool WithinLimits(uint64_t width, uint64_t height, const ImageLimits& limits) {
    const auto side = static_cast<uint64_t>(limits.maxSide);
    // Both sides are checked before the product, which keeps the 64-bit multiplication from
    // wrapping. The comparisons are strict: with the default limits, 2048 x 2048 x 4 bytes equals
    // the bound of 16 MB and is accepted.
    if (width == 0 || height == 0 || width > side || height > side || width * height * kRgba > limits.maxPixelBytes) {
        Refuse(std::to_string(width) + "x" + std::to_string(height) + " pixels is past the bound of " +
               std::to_string(limits.maxSide) + " a side and " + std::to_string(limits.maxPixelBytes >> 20) + " MB");
        return false;
    }
    return true;
}

// RGBA rows, top first, into our buffer, bottom first.
PixelBuffer FromTopDown(const uint8_t* rgba, int width, int height) {
    PixelBuffer buffer(width, height);
    for (int y = 0; y < height; ++y) {
        // Flips the rows: for a height of 3, y = 0 reads source row 2 and y = 2 reads row 0.
        const uint8_t* row = rgba + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * kRgba;
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = row + static_cast<size_t>(x) * kRgba;
            buffer.at(x, y) = Color32(p[0], p[1], p[2], p[3]);
        }
    }
    return buffer;
}

struct SpngFree {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
using Spng = std::unique_ptr<spng_ctx, SpngFree>;

std::optional<DecodedImage> DecodePng(std::span<const uint8_t> bytes, const ImageLimits& limits) {
    Spng ctx(spng_ctx_new(0));
    if (!ctx) return std::nullopt;
    const auto side = static_cast<uint32_t>(limits.maxSide);
    // Has to come before the header is read, so that an oversized picture already fails in
    // spng_get_ihdr, with one of the size errors handled below.
    spng_set_image_limits(ctx.get(), side, side);
    spng_set_chunk_limits(ctx.get(), limits.maxChunkBytes, limits.maxChunkBytes);
    // A damaged ancillary chunk (text, colour profile) costs nothing to skip.
    spng_set_crc_action(ctx.get(), SPNG_CRC_ERROR, SPNG_CRC_DISCARD);
    spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size());
    spng_ihdr ihdr{};
    if (const int error = spng_get_ihdr(ctx.get(), &ihdr)) {
        if (error == SPNG_EWIDTH || error == SPNG_EHEIGHT || error == SPNG_EUSER_WIDTH || error == SPNG_EUSER_HEIGHT) {
            // The header's size is past the bound; say how far.
            const uint8_t* h = bytes.data() + 16;
            // Width and height are big-endian in bytes 16 to 23, after the 8-byte signature and
            // the chunk's length and type; bytes 00 00 10 00 read as 4096. WithinLimits is called
            // here for its log line alone, and its result is dropped.
            if (bytes.size() >= 24)
                WithinLimits(uint64_t{h[0]} << 24 | h[1] << 16 | h[2] << 8 | h[3],
                             uint64_t{h[4]} << 24 | h[5] << 16 | h[6] << 8 | h[7], limits);
            return std::nullopt;
        }
        Refuse(std::string("PNG: ") + spng_strerror(error));
        return std::nullopt;
    }
    if (!WithinLimits(ihdr.width, ihdr.height, limits)) return std::nullopt;
    size_t size = 0;
    if (const int error = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size)) {
        Refuse(std::string("PNG: ") + spng_strerror(error));
        return std::nullopt;
    }
    std::vector<uint8_t> rgba(size);
    // SPNG_DECODE_TRNS applies a transparency chunk to the alpha channel; without it, pictures
    // that carry their transparency that way would come out opaque.
    if (const int error = spng_decode_image(ctx.get(), rgba.data(), rgba.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS)) {
        Refuse(std::string("PNG: ") + spng_strerror(error));
        return std::nullopt;
    }
    spng_trns trns{};
    DecodedImage image;
    image.buffer = FromTopDown(rgba.data(), static_cast<int>(ihdr.width), static_cast<int>(ihdr.height));
    // The output is RGBA whatever the file holds, so the flag has to come from the header's colour
    // type or from a transparency chunk; spng_get_trns returns 0 when there is one.
    image.hasAlpha = ihdr.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA ||
                     ihdr.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA || spng_get_trns(ctx.get(), &trns) == 0;
    image.isPng = true;
    return image;
}

struct JpegFree {
    void operator()(void* handle) const { tjDestroy(handle); }
};

std::optional<DecodedImage> DecodeJpeg(std::span<const uint8_t> bytes, const ImageLimits& limits) {
    std::unique_ptr<void, JpegFree> tj(tjInitDecompress());
    if (!tj) return std::nullopt;
    auto* data = const_cast<unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned long>(bytes.size());
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(tj.get(), data, size, &width, &height, &subsampling, &colorspace) != 0) {
        Refuse(std::string("JPEG: ") + tjGetErrorStr2(tj.get()));
        return std::nullopt;
    }
    if (!WithinLimits(static_cast<uint64_t>(width), static_cast<uint64_t>(height), limits)) return std::nullopt;
    DecodedImage image;
    image.buffer = PixelBuffer(width, height);
    // Bottom-up rows land straight in our buffer; a progressive file with endless scans is cut off.
    static_assert(sizeof(Color32) == kRgba);
    // A pitch of 0 means rows packed at width * 4 bytes with no padding. A nonzero result is
    // refused only when the error is fatal; on a mere warning, such as data that ends early, the
    // picture is kept with what could be decoded.
    if (tjDecompress2(tj.get(), data, size, reinterpret_cast<unsigned char*>(image.buffer.pixels.data()), width, 0,
                      height, TJPF_RGBA, TJFLAG_BOTTOMUP | TJFLAG_LIMITSCANS) != 0 &&
        tjGetErrorCode(tj.get()) == TJERR_FATAL) {
        Refuse(std::string("JPEG: ") + tjGetErrorStr2(tj.get()));
        return std::nullopt;
    }
    // hasAlpha and isPng keep their false defaults: JPEG has no alpha, and the decoder fills that
    // byte with 255.
    return image;
}

}  // namespace

std::optional<DecodedImage> DecodeImage(std::span<const uint8_t> bytes, const ImageLimits& limits) {
    if (StartsWith(bytes, kPngSignature)) return DecodePng(bytes, limits);
    if (StartsWith(bytes, kJpegStart)) return DecodeJpeg(bytes, limits);
    // Empty input gives nothing without a log line; other unrecognised bytes are logged.
    if (!bytes.empty()) Refuse("neither PNG nor JPEG");
    return std::nullopt;
}

std::vector<uint8_t> EncodePng(const PixelBuffer& buffer, bool withAlpha) {
    if (buffer.width <= 0 || buffer.height <= 0) return {};
    const size_t channels = withAlpha ? kRgba : kRgb;
    std::vector<uint8_t> raw(static_cast<size_t>(buffer.width) * static_cast<size_t>(buffer.height) * channels);
    size_t i = 0;
    // Runs from the highest y down because PNG stores the top row first while the buffer starts at
    // the bottom.
    for (int y = buffer.height - 1; y >= 0; --y)
        for (int x = 0; x < buffer.width; ++x) {
            const Color32 c = buffer.at(x, y);
            raw[i++] = c.r;
            raw[i++] = c.g;
            raw[i++] = c.b;
            if (withAlpha) raw[i++] = c.a;
        }
    Spng ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!ctx) return {};
    // Must be set before encoding: it makes the library collect the output in memory, where
    // spng_get_png_buffer fetches it.
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr ihdr{};
    ihdr.width = static_cast<uint32_t>(buffer.width);
    ihdr.height = static_cast<uint32_t>(buffer.height);
    ihdr.bit_depth = 8;
    ihdr.color_type = withAlpha ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR;
    // SPNG_FMT_PNG says the raw bytes already have the layout given in the header, so the channel
    // count above and color_type must agree. SPNG_ENCODE_FINALIZE also writes the end chunk that
    // completes the file.
    if (spng_set_ihdr(ctx.get(), &ihdr) != 0 ||
        spng_encode_image(ctx.get(), raw.data(), raw.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) != 0)
        return {};
    size_t size = 0;
    int error = 0;
    void* png = spng_get_png_buffer(ctx.get(), &size, &error);
    if (!png || error) {
        std::free(png);
        return {};
    }
    // The caller owns the memory from spng_get_png_buffer, and freeing the context does not
    // release it; hence the copy and the explicit free.
    std::vector<uint8_t> out(static_cast<uint8_t*>(png), static_cast<uint8_t*>(png) + size);
    std::free(png);
    return out;
}

}  // namespace engine::detail
