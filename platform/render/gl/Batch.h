#pragma once
// Flat triangles gathered until the texture, the matrix or the GL state changes, then drawn in one
// call. Sprites, lines, particles, UI and glyphs all go through it, so a screen of UI costs a few
// draws rather than one per quad.
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/gl/GlPrograms.h"

namespace engine::gl {

struct FlatVertex {
    float x, y, z;
    float u, v;
    uint8_t r, g, b, a;
};

FlatVertex MakeVertex(Vector3 p, Vector2 uv, Color32 c);

class Batch {
public:
    void Init(const FlatProgram& program);
    void Destroy();

    // Starts drawing with this matrix; flushes what was gathered under another one.
    void SetViewProj(const Matrix4x4& viewProj);
    void SetTexture(GLuint texture);
    void Triangle(const FlatVertex& a, const FlatVertex& b, const FlatVertex& c);
    // Corners in order around the quad (bottom left, top left, top right, bottom right).
    void Quad(const FlatVertex& bl, const FlatVertex& tl, const FlatVertex& tr, const FlatVertex& br);
    // Draws what was gathered; callers flush before changing blend, depth or scissor state.
    void Flush();

    int drawCalls() const { return _drawCalls; }
    int triangles() const { return _triangles; }
    void ResetCounts() { _drawCalls = _triangles = 0; }

private:
    const FlatProgram* _program = nullptr;
    GLuint _vao = 0;
    GLuint _vbo = 0;
    size_t _capacity = 0;
    GLuint _texture = 0;
    Matrix4x4 _viewProj = Matrix4x4::identity();
    std::vector<FlatVertex> _vertices;
    int _drawCalls = 0;
    int _triangles = 0;
};

}  // namespace engine::gl
