/*
 * Picks a material's program or the plain one, makes it current, and gives a shader's own program
 * the present time.
 */
#include "engine/render/gpu/MaterialProgram.h"

#include "engine/render/Shader.h"
#include "engine/render/gpu/Device.h"
#include "engine/scene/Time.h"

namespace Engine {

const ShaderProgram& UseProgramOf(const Shader* shader) {
    Device& device = Device::Get();
    if (!shader) {
        device.PlainProgram().Use();
        return device.PlainProgram();
    }
    const ShaderProgram& program = device.Program(shader->Source(), shader->Path());
    program.Use();
    // Has to follow Use, since uniforms are written to whichever program is current.
    program.Set("Time", Time::Now());
    return program;
}

}  // namespace Engine
