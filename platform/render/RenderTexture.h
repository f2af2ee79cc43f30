#pragma once
// An off-screen image a camera can draw into. Its pixels live in the back end; ReadPixels with the
// texture active reads them.
#include <memory>

#include "platform/render/Texture.h"

namespace engine {

enum class RenderTextureFormat { ARGB32, Default, Depth, RGB565, ARGBHalf };

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth = 24, RenderTextureFormat format = RenderTextureFormat::ARGB32);
    RenderTexture(const RenderTexture& other) = default;

    int width() const override { return _width; }
    int height() const override { return _height; }
    void SetWidth(int width);
    void SetHeight(int height);
    int depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }
    RenderTextureFormat format() const { return _format; }

    // Kept for code that manages the GPU copy by hand; the back end creates it on first use.
    bool Create() { return _created = true; }
    void Release() { _created = false; }
    bool IsCreated() const { return _created; }

    // The target ReadPixels reads from; none means the screen.
    static std::shared_ptr<RenderTexture> active();
    static void SetActive(std::shared_ptr<RenderTexture> texture);

    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

private:
    int _width;
    int _height;
    int _depth;
    RenderTextureFormat _format;
    bool _created = false;
};

}  // namespace engine
