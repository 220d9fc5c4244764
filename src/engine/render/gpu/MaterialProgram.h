#pragma once

#include "engine/render/gpu/ShaderProgram.h"

namespace Engine {

class Shader;

/// Puts the shader to use, with the keywords that are on; the plain one where there is none. A material's floats
/// come with the vertices.
const ShaderProgram& UseProgramOf(const Shader* shader);

}  // namespace Engine
