/*
 * Collects triangles in CPU memory and sends them to OpenGL in one draw per run of equal state.
 * Changing the matrix or texture first flushes what is pending, so each triangle is drawn with the
 * state it was added under. Init must come before the first Flush that has vertices, and both need
 * a current GL context.
 */
#include "platform/render/gl/Batch.h"

#include <cstddef>

namespace engine::gl {

FlatVertex MakeVertex(Vector3 p, Vector2 uv, Color32 c) { return {p.x, p.y, p.z, uv.x, uv.y, c.r, c.g, c.b, c.a}; }

void Batch::Init(const FlatProgram& program) {
    // Only the address is kept, so the program must outlive its use by the batch.
    _program = &program;
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    const auto stride = static_cast<GLsizei>(sizeof(FlatVertex));
    glEnableVertexAttribArray(kPosition);
    // Records the buffer bound at this moment in the vertex array, so _vbo has to be bound first.
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(FlatVertex, x)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(FlatVertex, u)));
    glEnableVertexAttribArray(kColor);
    // GL_TRUE maps bytes 0 to 255 onto 0 to 1 for the shader.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(FlatVertex, r)));
    glBindVertexArray(0);
}

void Batch::Destroy() {
    if (_vbo) glDeleteBuffers(1, &_vbo);
    if (_vao) glDeleteVertexArrays(1, &_vao);
    // Zeroed handles make a second Destroy harmless and let Init start afresh.
    _vbo = _vao = 0;
    _capacity = 0;
    _vertices.clear();
}

void Batch::SetViewProj(const Matrix4x4& viewProj) {
    if (viewProj == _viewProj) return;
    Flush();
    _viewProj = viewProj;
}

void Batch::SetTexture(GLuint texture) {
    if (texture == _texture) return;
    Flush();
    _texture = texture;
}

void Batch::Triangle(const FlatVertex& a, const FlatVertex& b, const FlatVertex& c) {
    _vertices.push_back(a);
    _vertices.push_back(b);
    _vertices.push_back(c);
}

void Batch::Quad(const FlatVertex& bl, const FlatVertex& tl, const FlatVertex& tr, const FlatVertex& br) {
    Triangle(bl, tl, tr);
    Triangle(bl, tr, br);
}

void Batch::Flush() {
    if (_vertices.empty()) return;
    glUseProgram(_program->id);
    glUniformMatrix4fv(_program->viewProj, 1, GL_FALSE, _viewProj.m);
    glUniform1i(_program->texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glBindVertexArray(_vao);
    // The vertex array does not remember this binding, and the uploads below write to whichever
    // buffer is bound.
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    const size_t bytes = _vertices.size() * sizeof(FlatVertex);
    // Doubling leaves room to grow: 100 vertices of 24 bytes need 2400 and reserve 4800, so
    // batches up to 200 vertices keep that size.
    if (bytes > _capacity) _capacity = bytes * 2;
    // Orphaning the store keeps the driver from waiting on the previous draw's copy.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _vertices.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    glBindVertexArray(0);
    ++_drawCalls;
    _triangles += static_cast<int>(_vertices.size() / 3);
    _vertices.clear();
}

}  // namespace engine::gl
