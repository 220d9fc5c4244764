#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// The part of a Material that is copied when a renderer takes one of its own.
struct MaterialValues {
    static constexpr int DefaultQueue = 3000;

    Ref<Shader> Program;   ///< Authored as "Shader". Only this costs draw calls: one for each picture.
    Ref<Texture> Picture;  ///< Authored as "Texture": the main texture of lines, trails and quads.
    Color Tint{};          ///< Authored as "Color".
    Vec2 TextureOffset{0, 0};
    Vec2 TextureScale{1, 1};
    bool Additive = false;
    float Flash = 0;  ///< 1 draws the picture's shape in white.
    int RenderQueue =
        DefaultQueue;  ///< Among renderers of one sorting layer and order, the higher queue is drawn later.
    std::map<std::string, float> Floats;
};

/// How a renderer's picture is finished. A loaded one is shared: change Renderer::OwnMaterial() instead.
class Material : public DataAsset, public MaterialValues {
public:
    static void Describe(Fields<Material>& fields);

    std::unique_ptr<Material> Copy() const;

    /// 0 when it was never set.
    float Float(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { Floats[name] = value; }
    /// The floats that its shader names, in that order; those it leaves out are 0.
    Vec4 ShaderFloats() const;
};

}  // namespace Engine
