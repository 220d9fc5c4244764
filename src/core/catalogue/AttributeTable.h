#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/Prelude.h"
#include "core/catalogue/ShipIngameAttribute.h"
#include "engine/json/Json.h"

namespace Korvane {

/// A value for each of some attributes, in the order they were first set.
template <class T>
class AttributeTable {
public:
    using Entry = std::pair<ShipIngameAttribute, T>;

    AttributeTable() = default;
    AttributeTable(std::initializer_list<Entry> entries) : _entries(entries) {}

    bool Contains(ShipIngameAttribute attribute) const { return Find(attribute) != end(); }
    T Get(ShipIngameAttribute attribute, T fallback = {}) const {
        const auto entry = Find(attribute);
        return entry == end() ? fallback : entry->second;
    }

    /// The attribute's value, added as 0 if the table lacks it.
    T& operator[](ShipIngameAttribute attribute) {
        const auto entry = std::ranges::find(_entries, attribute, &Entry::first);
        return entry == _entries.end() ? _entries.emplace_back(attribute, T{}).second : entry->second;
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const AttributeTable&) const = default;

private:
    auto Find(ShipIngameAttribute attribute) const { return std::ranges::find(_entries, attribute, &Entry::first); }

    std::vector<Entry> _entries;
};

}  // namespace Korvane

/// An object keyed by attribute name. Stored entries are set over those that the table already has.
template <class T>
struct Engine::JsonCodec<Korvane::AttributeTable<T>> {
    static void Read(const JsonReader& json, Korvane::AttributeTable<T>& table) {
        for (const std::string& name : json.MemberNames()) {
            ReadJson(*json.Member(name), table[ReadEnumName<Korvane::ShipIngameAttribute>(json, name)]);
        }
    }

    static void Write(JsonWriter json, const Korvane::AttributeTable<T>& table) {
        json.MakeObject();
        for (const auto& [attribute, value] : table) WriteJson(json.AddMember(EnumName(attribute)), value);
    }
};
