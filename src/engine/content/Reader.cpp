/*
 * Answers both lookups with an error at the asking value, so that content read without an object
 * tree cannot refer to objects.
 */
#include "engine/content/Reader.h"

namespace Engine {

SceneObject& Reader::FindObject(std::string_view, const Node& where) const {
    where.Fail("only scenes and templates can refer to objects");
}

Component& Reader::FindComponent(std::string_view, const Node& where, std::string_view,
                                 const std::function<bool(Component&)>&) const {
    where.Fail("only scenes and templates can refer to components");
}

}  // namespace Engine
