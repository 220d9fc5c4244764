/*
 * Holds the finish that a painter applies to a picture, and hands its named floats to the shader
 * as one vector.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace Engine {

void Material::Describe(Fields<Material>& fields) {
    fields.Add("Shader", &Material::Program);
    fields.Add("Texture", &Material::Picture);
    fields.Add("Color", &Material::Tint);
    fields.Add("TextureOffset", &Material::TextureOffset);
    fields.Add("TextureScale", &Material::TextureScale);
    fields.Add("Additive", &Material::Additive);
    fields.Add("Flash", &Material::Flash);
    fields.Add("RenderQueue", &Material::RenderQueue);
    fields.Add("Floats", &Material::Floats);
}

std::unique_ptr<Material> Material::Copy() const {
    auto copy = std::make_unique<Material>();
    // Only the MaterialValues part is assigned; the DataAsset part of the copy stays as newly
    // constructed. A value that copies should carry belongs in MaterialValues.
    static_cast<MaterialValues&>(*copy) = static_cast<const MaterialValues&>(*this);
    return copy;
}

float Material::Float(const std::string& name) const {
    const auto found = Floats.find(name);
    return found == Floats.end() ? 0 : found->second;
}

Vec4 Material::ShaderFloats() const {
    Vec4 values(0);
    if (!Program) return values;
    const auto& names = Program->FloatNames();
    // The shader's order of names decides which component a float lands in. Names past MostFloats
    // are ignored.
    for (std::size_t i = 0; i < std::min(names.size(), Shader::MostFloats); ++i) {
        values[static_cast<int>(i)] = Float(names[i]);
    }
    return values;
}

}  // namespace Engine
