#pragma once
// GPU copies of model assets: textures by id (uploaded again on a new version), meshes by address
// (checked against a weak handle, so a new mesh at a freed address is never mistaken for the old
// one) and render targets. Entries nobody drew for a while are dropped.
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/PixelBuffer.h"

namespace engine {
class Mesh;
class Texture;
class Texture2D;
class RenderTexture;
}  // namespace engine

namespace engine::gl {

struct GpuMesh {
    std::weak_ptr<const Mesh> owner;
    uint64_t version = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;
    struct Range {
        GLsizei first;
        GLsizei count;
    };
    std::vector<Range> submeshes;  // index ranges
    bool hasColors = false;
    uint64_t lastUsed = 0;
};

// An off-screen colour and depth surface: the screen picture, or a camera's target texture.
struct Surface {
    GLuint fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
    uint64_t lastUsed = 0;
    void Resize(int width, int height);
    void Destroy();
    PixelBuffer Read() const;
};

class GpuCache {
public:
    void Init();
    void Destroy();

    // 0 for a texture with no picture: one never applied nor loaded (a sprite we do not ship).
    GLuint Texture(const std::shared_ptr<engine::Texture>& texture);
    static bool HasPicture(const Texture2D& texture);
    GLuint white() const { return _white; }
    // A round soft dot, for particles without a texture.
    GLuint dot() const { return _dot; }

    const GpuMesh* Mesh(const std::shared_ptr<engine::Mesh>& mesh);
    Surface& Target(const RenderTexture& target);
    const Surface* FindTarget(uint64_t textureId) const;

    // Drops what was not used in the last kKeepFrames frames.
    void EndFrame();
    uint64_t frame() const { return _frame; }

    static constexpr uint64_t kKeepFrames = 600;

private:
    struct GpuTexture {
        std::weak_ptr<const engine::Texture> owner;
        GLuint id = 0;
        uint64_t version = 0;
        uint64_t lastUsed = 0;
    };
    void Upload(const Texture2D& texture, GpuTexture& entry);

    GLuint _white = 0;
    GLuint _dot = 0;
    uint64_t _frame = 1;
    std::unordered_map<uint64_t, GpuTexture> _textures;
    std::unordered_map<const engine::Mesh*, GpuMesh> _meshes;
    std::unordered_map<uint64_t, Surface> _targets;
};

}  // namespace engine::gl
