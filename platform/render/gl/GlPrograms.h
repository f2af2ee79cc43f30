#pragma once
// The two programs everything is drawn with. Lit: meshes under one directional light, ambient and
// fog. Flat: triangles tinted by their vertex colour and a texture, for sprites, lines, particles,
// UI and glyphs. A draw without a picture binds a white texel, so neither program branches on it.
#include <epoxy/gl.h>

#include <string>

namespace engine::gl {

struct LitProgram {
    GLuint id = 0;
    GLint model = -1, viewProj = -1, view = -1, normalMatrix = -1, uvTransform = -1;
    GLint color = -1, texture = -1, lit = -1, vertexColor = -1;
    GLint lightDir = -1, lightColor = -1, ambient = -1;
    GLint fogMode = -1, fogColor = -1, fogParams = -1;
};

struct FlatProgram {
    GLuint id = 0;
    GLint viewProj = -1, texture = -1;
};

// Vertex attribute slots shared by both programs.
enum Attribute : GLuint { kPosition = 0, kNormal = 1, kUv = 2, kColor = 3 };

// False with a message when the driver refuses a shader (the context is not 3.3 core).
bool BuildPrograms(LitProgram& lit, FlatProgram& flat, std::string& error);
void DeletePrograms(LitProgram& lit, FlatProgram& flat);

}  // namespace engine::gl
