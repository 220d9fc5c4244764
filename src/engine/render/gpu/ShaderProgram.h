#pragma once

#include <string>

#include "engine/math/Math.h"
#include "engine/render/gpu/GlObject.h"

namespace Engine {

/// A compiled shader. All of them share one vertex stage, and differ only in their function `Shade`.
class ShaderProgram {
public:
    /// Throws, with the compiler's message, when the source is wrong.
    explicit ShaderProgram(const std::string& source);

    void Use() const { glUseProgram(_program.Name()); }

    /// These need the program in use. A name that the shader does not declare is ignored.
    void Set(const char* name, float value) const;
    void Set(const char* name, Vec2 value) const;
    void Set(const char* name, Vec4 value) const;

private:
    GlProgram _program;
};

}  // namespace Engine
