#include "engine/render/Shader.h"

#include <set>

#include "engine/content/Node.h"

#include "engine/scene/State.h"

namespace Engine {

namespace {

struct Keywords {
    std::set<std::string> On;
};

}  // namespace

void Shader::Describe(Fields<Shader>& fields) {
    fields.Add("Floats", &Shader::_floats);
    fields.Add("Code", &Shader::_code);
}

void Shader::Load() {
    DataAsset::Load();
    if (_floats.size() > MostFloats) {
        throw ContentError(Path() + " names more floats than the " + std::to_string(MostFloats) + " a shader can take");
    }
}

void Shader::EnableKeyword(std::string_view keyword) { State<Keywords>().On.emplace(keyword); }

void Shader::DisableKeyword(std::string_view keyword) { State<Keywords>().On.erase(std::string(keyword)); }

std::string Shader::Source() const {
    std::string source;
    for (const std::string& keyword : State<Keywords>().On) {
        // A shader that never asks about a keyword needs no second compilation for it.
        if (_code.find(keyword) != std::string::npos) source += "#define " + keyword + '\n';
    }
    // A material's floats come with each vertex, so that they cost no draw call.
    constexpr const char* Lanes = "xyzw";
    for (std::size_t i = 0; i < _floats.size(); ++i) source += "#define " + _floats[i] + " vFloats." + Lanes[i] + '\n';
    return source + "#line 1\n" + _code;
}

}  // namespace Engine
