/*
 * Loads the layer names, tags and contact pairs from the settings file and answers lookups on them
 * through the LayerSettings state. A layer's number is its position in the list of names, so
 * reordering that list renumbers the layers. The names have to be read before the contacts, which
 * refer to them.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/content/ContentFiles.h"
#include "engine/scene/State.h"

namespace Engine {
namespace {

struct LayerSettings {
    LayerSettings() {
        const Node file = ContentFiles::Yaml("Settings/Layers.yaml");
        for (const Node& name : file["Layers"].Items()) Names.push_back(name.Text());
        // Without layers every object of the game would be wrong; that is this file's fault, told once, not each
        // object's.
        if (Names.empty()) (file.IsNull() ? file : file["Layers"]).Fail("there are no layers");
        // A LayerMask has 32 bits and Meeting has one entry per layer, so a further layer would
        // have no place in either.
        if (Names.size() > Layers::Count) file["Layers"].Fail("there can be 32 layers at most");
        for (const Node& tag : file["Tags"].Items()) Tags.push_back(tag.Text());
        for (const auto& [name, others] : file["Contacts"].Entries()) {
            for (const Node& other : others.Items()) Join(Require(name, others), Require(other.Text(), other));
        }
    }

    std::optional<int> Find(std::string_view name) const {
        const auto found = std::ranges::find(Names, name);
        if (found == Names.end()) return std::nullopt;
        return static_cast<int>(found - Names.begin());
    }

    // `where` is the node that the error is reported against. Fail must not return, since the
    // result is dereferenced right after it.
    int Require(const std::string& name, const Node& where) const {
        const auto layer = Find(name);
        if (!layer) where.Fail("unknown layer '" + name + "'");
        return *layer;
    }

    // Contact is mutual, so listing a pair on one side is enough: Join(1, 3) sets bit 3 in entry 1
    // and bit 1 in entry 3. Joining the same pair again changes nothing.
    void Join(int a, int b) {
        Meeting[a] = Meeting[a] | LayerMask::Only(b);
        Meeting[b] = Meeting[b] | LayerMask::Only(a);
    }

    std::vector<std::string> Names;
    std::vector<std::string> Tags;
    std::array<LayerMask, Layers::Count> Meeting{};
};

}  // namespace

std::optional<int> Layers::Find(std::string_view name) { return State<LayerSettings>().Find(name); }

int Layers::Named(std::string_view name) { return State<LayerSettings>().Require(std::string(name), {}); }

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const auto name : names) mask = mask | LayerMask::Only(Named(name));
    return mask;
}

std::string Layers::NameOf(int layer) {
    const auto& names = State<LayerSettings>().Names;
    // A number without a name comes back as digits, such as "7" when there are only five layers.
    return layer >= 0 && layer < std::ssize(names) ? names[layer] : std::to_string(layer);
}

// The mask keeps the index within the 32 entries: 33 reads entry 1.
LayerMask Layers::Meeting(int layer) { return State<LayerSettings>().Meeting[layer & 31]; }

bool Layers::IsTag(std::string_view tag) { return std::ranges::count(State<LayerSettings>().Tags, tag) > 0; }

}  // namespace Engine
