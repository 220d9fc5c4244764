#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/Fields.h"

namespace Engine {

/// A GLSL function `vec4 Shade(vec2 uv, vec4 tint)`, authored as a data asset (docs/content/drawing.md).
class Shader : public DataAsset {
public:
    /// Each vertex carries this many of a material's floats.
    static constexpr std::size_t MostFloats = 4;

    static void Describe(Fields<Shader>& fields);

    /// While a keyword is on, every shader is compiled with it defined.
    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);

    /// The floats that a material may set, such as "_Step"; 0 where it does not.
    const std::vector<std::string>& FloatNames() const { return _floats; }
    /// The code, after the keywords that are on and the names of the floats, each standing for a lane of `vFloats`.
    std::string Source() const;

protected:
    void Load() override;

private:
    std::vector<std::string> _floats;
    std::string _code;
};

}  // namespace Engine
