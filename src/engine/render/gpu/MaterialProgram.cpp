#include "engine/render/gpu/MaterialProgram.h"

#include "engine/render/Material.h"
#include "engine/render/gpu/Device.h"
#include "engine/scene/Time.h"

namespace Engine {

const ShaderProgram& UseProgramOf(const Material* material) {
    Device& device = Device::Get();
    if (!material || !material->Program) {
        device.PlainProgram().Use();
        return device.PlainProgram();
    }
    const Shader& shader = *material->Program;
    const ShaderProgram& program = device.Program(shader.Source(), shader.Path());
    program.Use();
    program.Set("Time", Time::Now());
    // Materials share programs, so a float that this one leaves out must not keep another's value.
    for (const std::string& name : shader.FloatNames()) program.Set(name.c_str(), material->Float(name));
    return program;
}

}  // namespace Engine
