#pragma once
// A block of 8-bit RGBA pixels, bottom row first, as textures and captures hold them.
#include <cstddef>
#include <vector>

#include "platform/math/Color.h"

namespace engine {

struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    PixelBuffer() = default;
    PixelBuffer(int w, int h, Color32 fill = Color32(0, 0, 0, 0))
        : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}

    bool empty() const { return pixels.empty(); }
    Color32& at(int x, int y) { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + x]; }
    const Color32& at(int x, int y) const {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + x];
    }
};

}  // namespace engine
