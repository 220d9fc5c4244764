/*
 * Holds the fields and handlers of a type and applies reading, writing, copying and remapping to
 * an object known only by its address. Each field adds its offset to `owner` and works through the
 * function pointers in Ops, so `owner` must be of the type the list describes.
 */
#include "engine/content/FieldList.h"

#include <algorithm>

namespace Engine {
namespace {

template <class Info>
const Info* FindNamed(const std::vector<Info>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Info::Name);
    // The pointer leads into the vector and holds only until the next Add.
    return found == list.end() ? nullptr : &*found;
}

template <class Info>
void Replace(std::vector<Info>& list, Info info) {
    // The replacement goes to the end: Speed, Size and a second Speed leave Size, Speed, which is
    // then the order Write uses.
    std::erase_if(list, [&](const Info& other) { return other.Name == info.Name; });
    list.push_back(std::move(info));
}

}  // namespace

void FieldList::Add(FieldInfo field) { Replace(_fields, field); }

void FieldList::Add(HandlerInfo handler) { Replace(_handlers, std::move(handler)); }

const FieldInfo* FieldList::FindField(std::string_view name) const { return FindNamed(_fields, name); }

const HandlerInfo* FieldList::FindHandler(std::string_view name) const { return FindNamed(_handlers, name); }

void FieldList::Read(const Node& map, void* owner, const Reader& reader) const {
    for (const auto& [name, value] : map.Entries()) {
        const FieldInfo* field = FindField(name);
        if (!field) {
            std::string known;
            for (const FieldInfo& other : _fields) known.append(known.empty() ? "" : ", ").append(other.Name);
            value.Fail("unknown field '" + name + "' (there are: " + known + ")");
        }
        // Values are set in the order of the map, so entries before a bad one have already been
        // applied when Fail is reached.
        field->Ops->Read(value, field->In(owner), reader);
    }
}

Node FieldList::Write(const void* owner) const {
    std::vector<Node::Entry> entries;
    for (const FieldInfo& field : _fields) entries.emplace_back(field.Name, field.Ops->Write(field.In(owner)));
    return Node::Map(std::move(entries));
}

void FieldList::Copy(const void* from, void* to) const {
    // References still point at the original's targets after this; Remap redirects them later.
    for (const FieldInfo& field : _fields) field.Ops->Copy(field.In(from), field.In(to));
}

void FieldList::Remap(void* owner) const {
    for (const FieldInfo& field : _fields) {
        if (field.Ops->Remap) field.Ops->Remap(field.In(owner));
    }
}

}  // namespace Engine
