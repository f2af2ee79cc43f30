/*
 * Builds the two shader programs from GLSL source held as strings and records where their uniforms
 * are. BuildPrograms runs Link for each pair, and Link runs Compile for each stage. A zero id
 * means failure at every level, with the driver's log carried up in the error string.
 * DeletePrograms puts both structs back to their defaults. All of it needs a current GL context.
 */
#include "platform/render/gl/GlPrograms.h"

#include <vector>

namespace engine::gl {

namespace {

// The world position is worked out first because both the clip position and the fog distance come
// from it. The UV transform scales, then offsets: u 0.25 with scale 2 and offset 0.5 becomes 1.0.
constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat4 uView;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;  // scale xy, offset zw
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vDistance;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uViewProj * world;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor;
    vDistance = length((uView * world).xyz);
}
)";

// A zero-length normal counts as fully lit, so a mesh without usable normals does not go dark.
// Linear fog with start 10, end 30 and distance 25 gives f = 5 / 20 = 0.25: a quarter of the lit
// colour, the rest fog. The 1e-5 floor avoids dividing by zero when start equals end. Light and
// fog leave alpha alone.
constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vDistance;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uLit;
uniform int uVertexColor;
uniform vec3 uLightDir;    // the way the light travels, world space
uniform vec3 uLightColor;  // colour times intensity
uniform vec3 uAmbient;
uniform int uFogMode;      // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec4 uFogColor;
uniform vec3 uFogParams;   // density, start, end
out vec4 fragColor;
void main() {
    vec4 c = uColor * texture(uTexture, vUv);
    if (uVertexColor != 0) c *= vColor;
    if (uLit != 0) {
        vec3 n = normalize(vNormal);
        float diffuse = length(vNormal) > 0.0 ? max(dot(n, -uLightDir), 0.0) : 1.0;
        c.rgb *= uAmbient + uLightColor * diffuse;
    }
    if (uFogMode != 0) {
        float f = 1.0;
        if (uFogMode == 1) f = (uFogParams.z - vDistance) / max(uFogParams.z - uFogParams.y, 1e-5);
        else if (uFogMode == 2) f = exp(-uFogParams.x * vDistance);
        else f = exp(-pow(uFogParams.x * vDistance, 2.0));
        c.rgb = mix(uFogColor.rgb, c.rgb, clamp(f, 0.0, 1.0));
    }
    fragColor = c;
}
)";

// There is no model matrix here, so positions must already be in the space that uViewProj takes.
// The location numbers match the Attribute enum; slot 1, the normal, is left out.
constexpr const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uViewProj * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

constexpr const char* kFlatFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

GLuint Compile(GLenum type, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so an empty log still reads as a terminated string.
    std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1));
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string("shader: ") + log.data();
    glDeleteShader(shader);
    return 0;
}

// Returns 0 on failure and leaves no shader or program behind.
GLuint Link(const char* vertex, const char* fragment, std::string& error) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return 0;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them when the program is
    // deleted, so this suits a failed link too.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return program;
    std::vector<char> log(1024);
    glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string("program: ") + log.data();
    glDeleteProgram(program);
    return 0;
}

}  // namespace

// If the flat pair fails, lit.id is already set and still has to be deleted; in
// GlRenderBackend::Create the back end's destructor does that.
bool BuildPrograms(LitProgram& lit, FlatProgram& flat, std::string& error) {
    lit.id = Link(kLitVertex, kLitFragment, error);
    if (!lit.id) return false;
    flat.id = Link(kFlatVertex, kFlatFragment, error);
    if (!flat.id) return false;
    // A name the linked program does not use gives -1, which glUniform calls silently ignore, so a
    // misspelt uniform raises no error.
    auto at = [](GLuint program, const char* name) { return glGetUniformLocation(program, name); };
    lit.model = at(lit.id, "uModel");
    lit.viewProj = at(lit.id, "uViewProj");
    lit.view = at(lit.id, "uView");
    lit.normalMatrix = at(lit.id, "uNormalMatrix");
    lit.uvTransform = at(lit.id, "uUvTransform");
    lit.color = at(lit.id, "uColor");
    lit.texture = at(lit.id, "uTexture");
    lit.lit = at(lit.id, "uLit");
    lit.vertexColor = at(lit.id, "uVertexColor");
    lit.lightDir = at(lit.id, "uLightDir");
    lit.lightColor = at(lit.id, "uLightColor");
    lit.ambient = at(lit.id, "uAmbient");
    lit.fogMode = at(lit.id, "uFogMode");
    lit.fogColor = at(lit.id, "uFogColor");
    lit.fogParams = at(lit.id, "uFogParams");
    flat.viewProj = at(flat.id, "uViewProj");
    flat.texture = at(flat.id, "uTexture");
    return true;
}

// Clearing the structs makes a second call harmless, since both ids are then 0.
void DeletePrograms(LitProgram& lit, FlatProgram& flat) {
    if (lit.id) glDeleteProgram(lit.id);
    if (flat.id) glDeleteProgram(flat.id);
    lit = {};
    flat = {};
}

}  // namespace engine::gl
