#pragma once

#include "engine/render/gpu/ShaderProgram.h"

namespace Engine {

class Material;

/// Puts the material's shader to use, with its floats and the present keywords; the plain one where it has none.
const ShaderProgram& UseProgramOf(const Material* material);

}  // namespace Engine
