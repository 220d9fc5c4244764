/*
 * Builds an OpenGL program from a fixed vertex stage and a fragment stage made of a fixed prelude
 * plus the caller's source. The prelude declares Shade and calls it from main, so the source has
 * to define that function and must not bring a version line of its own. Compile and link failures
 * both go through Check, which turns the driver's log into an exception.
 */
#include "engine/render/gpu/ShaderProgram.h"

#include <array>
#include <stdexcept>

namespace Engine {

namespace {

// uView holds an origin in xy and a scale in zw: with (10, 5, 0.1, 0.2), position (20, 5) lands at
// (1, 0) in clip space.
constexpr const char* VertexStage = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
layout(location = 3) in float aFlash;
layout(location = 4) in vec4 aFloats;
uniform vec4 uView;
out vec2 vUv;
flat out float vFlash;
flat out vec4 vFloats;
out vec4 vTint;
void main() {
    gl_Position = vec4((aPosition - uView.xy) * uView.zw, 0.0, 1.0);
    vUv = aUv;
    vTint = aTint;
    vFlash = aFlash;
    vFloats = aFloats;
}
)";

// The bias keeps the full-size level in use down to half size, which is how a 540-pixel window shows everything.
constexpr const char* FragmentPrelude = R"(#version 300 es
precision highp float;
in vec2 vUv;
flat in float vFlash;
flat in vec4 vFloats;
in vec4 vTint;
uniform sampler2D uPage;
uniform vec4 uRegion;
uniform float uRepeats;
uniform float Time;
out vec4 oColor;
vec4 SamplePage(vec2 pageUv) {
    vec4 texel = texture(uPage, pageUv, -0.75);
    return vec4(mix(texel.rgb, texel.aaa, vFlash), texel.a);
}
vec4 Sample(vec2 uv) { return SamplePage(uRegion.xy + mix(clamp(uv, 0.0, 1.0), uv, uRepeats) * uRegion.zw); }
vec4 Shade(vec2 uv, vec4 tint);
void main() { oColor = Shade((vUv - uRegion.xy) / uRegion.zw, vTint); }
)";

/// Throws the object's log unless its status is good.
void Check(GLuint object, GLenum status, decltype(glGetShaderiv) getStatus, decltype(glGetShaderInfoLog) getLog) {
    GLint good = GL_FALSE;
    getStatus(object, status, &good);
    if (good) return;
    // A log of more than 1023 characters is cut off to leave room for the terminator.
    std::array<char, 1024> log{};
    getLog(object, log.size(), nullptr, log.data());
    throw std::runtime_error(log.data());
}

GlShader Compile(GLenum stage, const std::string& source) {
    // The wrapper owns the name before Check can throw, so a failed compile still deletes the
    // shader.
    GlShader shader(glCreateShader(stage));
    const char* text = source.c_str();
    glShaderSource(shader.Name(), 1, &text, nullptr);
    glCompileShader(shader.Name());
    Check(shader.Name(), GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& source) : _program(glCreateProgram()) {
    // Both wrappers delete their shaders on return, but OpenGL keeps an attached shader until its
    // program is gone.
    const GlShader vertex = Compile(GL_VERTEX_SHADER, VertexStage);
    const GlShader fragment = Compile(GL_FRAGMENT_SHADER, FragmentPrelude + source);
    glAttachShader(_program.Name(), vertex.Name());
    glAttachShader(_program.Name(), fragment.Name());
    glLinkProgram(_program.Name());
    Check(_program.Name(), GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

void ShaderProgram::Set(const char* name, float value) const {
    // An undeclared name gives location -1, which glUniform skips without an error.
    glUniform1f(glGetUniformLocation(_program.Name(), name), value);
}

void ShaderProgram::Set(const char* name, Vec2 value) const {
    glUniform2f(glGetUniformLocation(_program.Name(), name), value.x, value.y);
}

void ShaderProgram::Set(const char* name, Vec4 value) const {
    glUniform4f(glGetUniformLocation(_program.Name(), name), value.x, value.y, value.z, value.w);
}

}  // namespace Engine
