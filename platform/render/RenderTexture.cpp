/*
 * Keeps render texture sizes valid and holds the one active texture in a slot shared by the whole
 * process. SetActive and active() work on that slot, which owns a reference, so the texture set
 * there lives at least until it is replaced or reset.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>

#include "platform/core/StaticState.h"

namespace engine {

namespace {

std::shared_ptr<RenderTexture>& Active() {
    static std::shared_ptr<RenderTexture> active;
    return active;
}

[[maybe_unused]] const bool kActiveReset = StaticState::Register([] { Active().reset(); });

}  // namespace

// Sizes below 1 are raised to 1, here as in the setters, so 0 by -5 becomes 1 by 1; depth is
// stored as given.
RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : _width(std::max(1, width)), _height(std::max(1, height)), _depth(depth), _format(format) {}

void RenderTexture::SetWidth(int width) { _width = std::max(1, width); }
void RenderTexture::SetHeight(int height) { _height = std::max(1, height); }

std::shared_ptr<RenderTexture> RenderTexture::active() { return Active(); }
void RenderTexture::SetActive(std::shared_ptr<RenderTexture> texture) { Active() = std::move(texture); }

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth) {
    return std::make_shared<RenderTexture>(width, height, depth);
}

// Temporaries are plain shared textures here; the last holder frees one.
void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>&) {}

}  // namespace engine
