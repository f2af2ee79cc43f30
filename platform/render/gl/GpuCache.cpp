/*
 * Keeps GPU copies of textures, meshes and render targets, made on first use and rebuilt when the
 * source's version or size changes. Each lookup through Texture, Mesh or Target stamps its entry
 * with the current frame. EndFrame then frees entries left unused too long, and textures and
 * meshes whose owner is gone, so ids and pointers handed out are for use within the frame. Init
 * must run before the white and dot textures are needed, and again after Destroy. Surface, a
 * colour texture with a depth buffer, serves both render targets and the back end's screen
 * picture.
 */
#include "platform/render/gl/GpuCache.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/GlPrograms.h"

namespace engine::gl {

namespace {

constexpr int kDotSize = 64;

GLuint MakeTexture(int width, int height, const void* rgba, bool smooth) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The filter has to be set: GL's default minifying filter expects mipmaps, and without them
    // the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

// MirrorOnce falls back to clamping, as core GL 3.3 has no such mode.
GLint Wrap(TextureWrapMode mode) {
    switch (mode) {
        case TextureWrapMode::Repeat: return GL_REPEAT;
        case TextureWrapMode::Mirror: return GL_MIRRORED_REPEAT;
        case TextureWrapMode::Clamp:
        case TextureWrapMode::MirrorOnce: break;
    }
    return GL_CLAMP_TO_EDGE;
}

// All floats, so there is no padding; the attribute pointers in Mesh take their offsets from this
// layout.
struct MeshVertex {
    float px, py, pz;
    float nx, ny, nz;
    float u, v;
    float r, g, b, a;
};

// Area-weighted face normals, for meshes built without any.
std::vector<Vector3> FaceNormals(const Mesh& mesh, const std::vector<int>& triangles) {
    const auto& v = mesh.vertices();
    std::vector<Vector3> normals(v.size());
    // Leftover indices that do not make a whole triangle are ignored.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto a = static_cast<size_t>(triangles[i]), b = static_cast<size_t>(triangles[i + 1]),
                   c = static_cast<size_t>(triangles[i + 2]);
        // Clockwise front faces: (b - a) x (c - a) points out in a left-handed frame.
        const Vector3 n = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
        // The cross product is as long as twice the triangle's area, so adding it unscaled does
        // the weighting: legs of 2 and 1 count twice as much as legs of 1 and 1.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals) n = n.normalized();
    return normals;
}

}  // namespace

// Returns at once if the size is unchanged. Otherwise the old picture is lost, the new one is
// undefined until cleared or drawn, and the new framebuffer is left bound.
void Surface::Resize(int w, int h) {
    if (fbo && w == width && h == height) return;
    Destroy();
    // At least one pixel each way, because a framebuffer with an empty attachment is incomplete.
    width = std::max(1, w);
    height = std::max(1, h);
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
}

// Zeroing the names and size makes a repeated call harmless and forces the next Resize to build
// afresh.
void Surface::Destroy() {
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (color) glDeleteTextures(1, &color);
    if (depth) glDeleteRenderbuffers(1, &depth);
    fbo = color = depth = 0;
    width = height = 0;
}

PixelBuffer Surface::Read() const {
    PixelBuffer out(width, height);
    if (!fbo) return out;
    // Every draw of the frame finishes first: a software driver's threads may still be filling it,
    // and under load the read would then show an older picture.
    glFinish();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    // Rows of four-byte pixels are always a multiple of 4 long, so GL adds no padding and the rows
    // fit the buffer exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // GL reads bottom row first, as our buffers keep them.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    return out;
}

void GpuCache::Init() {
    const Color32 white(255, 255, 255, 255);
    // One white texel multiplies to no change, so untextured draws can use the same shaders.
    _white = MakeTexture(1, 1, &white, false);
    std::vector<Color32> dot(static_cast<size_t>(kDotSize * kDotSize));
    const float half = kDotSize * 0.5f;
    for (int y = 0; y < kDotSize; ++y)
        for (int x = 0; x < kDotSize; ++x) {
            // Measured from pixel centres and scaled so the rim is at 1: x = 0 gives (0.5 - 32) /
            // 32, about -0.98. The corners lie beyond 1 and clamp to alpha 0.
            const float dx = (static_cast<float>(x) + 0.5f - half) / half, dy = (static_cast<float>(y) + 0.5f - half) / half;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float alpha = std::clamp(1.0f - d, 0.0f, 1.0f);
            // The square root fills out the middle: halfway to the rim alpha is 0.5, whose root
            // 0.707 is stored as 180. Colour stays white throughout, so filtering does not darken
            // the rim.
            dot[static_cast<size_t>(y * kDotSize + x)] =
                Color32(255, 255, 255, static_cast<uint8_t>(std::lround(255.0f * std::sqrt(alpha))));
        }
    _dot = MakeTexture(kDotSize, kDotSize, dot.data(), true);
}

// Leaves the maps empty and the names zero, so Init can follow, as GlRenderBackend::Reset does.
// The frame counter carries on.
void GpuCache::Destroy() {
    for (auto& [id, t] : _textures) glDeleteTextures(1, &t.id);
    for (auto& [key, m] : _meshes) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
        glDeleteVertexArrays(1, &m.vao);
    }
    for (auto& [id, s] : _targets) s.Destroy();
    _textures.clear();
    _meshes.clear();
    _targets.clear();
    if (_white) glDeleteTextures(1, &_white);
    if (_dot) glDeleteTextures(1, &_dot);
    _white = _dot = 0;
}

// Version 0 counts as having no picture, and Texture then answers 0.
bool GpuCache::HasPicture(const Texture2D& texture) { return texture.version() > 0; }

// Refills the same texture name on later calls, so the id stays the same while the entry lives.
// Filter and wrap modes are read only here, so a change to them reaches the GPU with the next
// upload.
void GpuCache::Upload(const Texture2D& texture, GpuTexture& entry) {
    const PixelBuffer& pixels = texture.pixelBuffer();
    if (!entry.id) glGenTextures(1, &entry.id);
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.pixels.data());
    const bool point = texture.filterMode() == FilterMode::Point;
    if (texture.mipChain() && !point) {
        // Comes after glTexImage2D because the smaller levels are made from level 0. Point
        // filtering skips them to keep hard pixels.
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, Wrap(texture.wrapMode()));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, Wrap(texture.wrapMode()));
    entry.version = texture.version();
}

// Returns 0 when there is nothing to show: a null pointer, another kind of texture, or one without
// a picture. A render texture gives its surface's colour texture, which Target creates if needed.
GLuint GpuCache::Texture(const std::shared_ptr<engine::Texture>& texture) {
    if (!texture) return 0;
    if (const auto* target = dynamic_cast<const RenderTexture*>(texture.get())) {
        Surface& s = Target(*target);
        return s.color;
    }
    const auto* t2d = dynamic_cast<const Texture2D*>(texture.get());
    if (!t2d || !HasPicture(*t2d)) return 0;
    // A first lookup adds an entry with id 0, which the next test treats as needing an upload.
    GpuTexture& entry = _textures[t2d->id()];
    if (!entry.id || entry.version != t2d->version()) {
        entry.owner = texture;
        Upload(*t2d, entry);
    }
    entry.lastUsed = _frame;
    return entry.id;
}

const GpuMesh* GpuCache::Mesh(const std::shared_ptr<engine::Mesh>& mesh) {
    if (!mesh || mesh->vertexCount() == 0) return nullptr;
    GpuMesh& g = _meshes[mesh.get()];
    // Entries are keyed by address, and a new mesh can be allocated where a freed one was, even
    // with the same version number. The weak owner tells them apart; a fresh entry has no owner
    // and so counts as stale too.
    const bool stale = g.owner.expired() || g.owner.lock().get() != mesh.get();
    if (g.vao && !stale && g.version == mesh->version()) {
        g.lastUsed = _frame;
        return &g;
    }
    // The vertex array remembers the attribute layout and the index buffer, so this runs once per
    // entry; later uploads only refill the two buffers.
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
        glEnableVertexAttribArray(kPosition);
        glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, px)));
        glEnableVertexAttribArray(kNormal);
        glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, nx)));
        glEnableVertexAttribArray(kUv);
        glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, u)));
        glEnableVertexAttribArray(kColor);
        glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, r)));
        glBindVertexArray(0);
    }
    const auto& positions = mesh->vertices();
    const auto& uv = mesh->uv();
    const auto& colors = mesh->colors();
    std::vector<uint32_t> indices;
    g.submeshes.clear();
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
        const auto& tris = mesh->GetTriangles(s);
        // Start and count are in indices, not bytes: submeshes of 6 and 3 indices are stored as
        // (0, 6) and (6, 3).
        g.submeshes.push_back({static_cast<GLsizei>(indices.size()), static_cast<GLsizei>(tris.size())});
        for (int i : tris) indices.push_back(static_cast<uint32_t>(i));
    }
    // The mesh's own normals are used only when there is one per vertex; otherwise they are all
    // worked out from the triangles.
    const std::vector<Vector3> normals =
        mesh->normals().size() == positions.size() ? mesh->normals() : FaceNormals(*mesh, mesh->triangles());
    std::vector<MeshVertex> vertices(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        MeshVertex& v = vertices[i];
        // UV starts at 0, 0 and colour at white, so vertices past the end of a short uv or colour
        // list keep those values.
        v = {positions[i].x, positions[i].y, positions[i].z, normals[i].x, normals[i].y, normals[i].z, 0, 0, 1, 1, 1, 1};
        if (i < uv.size()) {
            v.u = uv[i].x;
            v.v = uv[i].y;
        }
        if (i < colors.size()) {
            v.r = colors[i].r;
            v.g = colors[i].g;
            v.b = colors[i].b;
            v.a = colors[i].a;
        }
    }
    g.hasColors = colors.size() == positions.size();
    // The index buffer binding belongs to the vertex array, so this must be bound before the index
    // upload. The vertex buffer binding does not, so that one is bound by hand.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    // Unbound so that a later index buffer bind cannot change this mesh's vertex array.
    glBindVertexArray(0);
    g.owner = mesh;
    g.version = mesh->version();
    g.lastUsed = _frame;
    // Points into _meshes, so it must not be kept past EndFrame or Destroy.
    return &g;
}

// A change of size makes Resize drop what was drawn before.
Surface& GpuCache::Target(const RenderTexture& target) {
    Surface& s = _targets[target.id()];
    s.Resize(target.width(), target.height());
    s.lastUsed = _frame;
    return s;
}

// Neither creates an entry nor stamps it, so reading a target back does not keep it alive.
const Surface* GpuCache::FindTarget(uint64_t textureId) const {
    auto it = _targets.find(textureId);
    return it == _targets.end() ? nullptr : &it->second;
}

// An entry last used in frame 10 survives through frame 10 + kKeepFrames and goes at the end of
// the next. Stamps are never ahead of the counter, so the unsigned subtraction cannot wrap.
void GpuCache::EndFrame() {
    const uint64_t frame = _frame++;
    auto old = [frame](uint64_t lastUsed) { return frame - lastUsed > kKeepFrames; };
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.owner.expired() || old(it->second.lastUsed)) {
            glDeleteTextures(1, &it->second.id);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (it->second.owner.expired() || old(it->second.lastUsed)) {
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            glDeleteVertexArrays(1, &it->second.vao);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
    // Targets hold no link to an owner, so age alone removes them; one neither drawn nor sampled
    // for long enough loses its picture.
    for (auto it = _targets.begin(); it != _targets.end();) {
        if (old(it->second.lastUsed)) {
            it->second.Destroy();
            it = _targets.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
