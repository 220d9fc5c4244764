#pragma once

#include <GLES3/gl3.h>

#include <utility>

#include "engine/platform/GraphicsContext.h"

namespace Engine {

/// Owns the name of one OpenGL object. One that outlives the context has gone with it, and is left alone.
template <void (*Delete)(GLuint)>
class GlObject {
public:
    GlObject() = default;
    explicit GlObject(GLuint name) : _name(name) {}
    /// Makes the object with one of the glGen functions.
    explicit GlObject(void (*generate)(GLsizei, GLuint*)) { generate(1, &_name); }
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }
    ~GlObject() {
        if (_name != 0 && GraphicsContext::Exists()) Delete(_name);
    }

    GLuint Name() const { return _name; }
    explicit operator bool() const { return _name != 0; }

private:
    GLuint _name = 0;
};

template <void (*DeleteMany)(GLsizei, const GLuint*)>
void GlDeleteOne(GLuint name) {
    DeleteMany(1, &name);
}

using GlTexture = GlObject<GlDeleteOne<glDeleteTextures>>;
using GlBuffer = GlObject<GlDeleteOne<glDeleteBuffers>>;
using GlFramebuffer = GlObject<GlDeleteOne<glDeleteFramebuffers>>;
using GlVertexArray = GlObject<GlDeleteOne<glDeleteVertexArrays>>;
using GlShader = GlObject<glDeleteShader>;
using GlProgram = GlObject<glDeleteProgram>;

/// A new RGBA texture with smooth filtering, left bound. Its pixels are undefined.
inline GlTexture MakeGlTexture(int width, int height, int levels, bool repeats) {
    GlTexture texture(glGenTextures);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return texture;
}

}  // namespace Engine
