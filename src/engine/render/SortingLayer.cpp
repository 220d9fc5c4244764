/*
 * Translates between layer names and ranks through one table, built from the authored asset and
 * kept in State. A rank is a position counted from "Default", so a default-constructed layer, with
 * rank 0, is right without a look at the table.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/platform/Log.h"
#include "engine/scene/State.h"

namespace Engine {

namespace {

struct LayerTable {
    LayerTable() {
        if (const auto authored = Assets::Load<SortingLayers>("Settings/SortingLayers")) Names = authored->Names;
        DefaultIndex = static_cast<int>(std::ranges::find(Names, "Default") - Names.begin());
        // The search ended at the size of the list, which is just the index that the appended name
        // takes.
        if (DefaultIndex == std::ssize(Names)) Names.emplace_back("Default");
    }

    std::vector<std::string> Names;
    int DefaultIndex = 0;
};

}  // namespace

std::optional<SortingLayer> SortingLayer::Find(std::string_view name) {
    const LayerTable& table = State<LayerTable>();
    const auto found = std::ranges::find(table.Names, name);
    if (found == table.Names.end()) return std::nullopt;
    SortingLayer layer;
    // With the names Back, Default and Front, the ranks are -1, 0 and 1.
    layer._rank = static_cast<int>(found - table.Names.begin()) - table.DefaultIndex;
    return layer;
}

SortingLayer SortingLayer::Named(std::string_view name) {
    const auto layer = Find(name);
    if (!layer) Log::Error("There is no sorting layer named \"{}\"", name);
    return layer.value_or(SortingLayer());
}

void Codec<SortingLayer>::Read(const Node& node, SortingLayer& layer, const Reader&) {
    const auto found = SortingLayer::Find(node.Text());
    // Unlike Named, reading content does not fall back to the default layer.
    if (!found) node.Fail("unknown sorting layer '" + node.Text() + "'");
    layer = *found;
}

const std::string& SortingLayer::Name() const {
    const LayerTable& table = State<LayerTable>();
    return table.Names.at(_rank + table.DefaultIndex);
}

}  // namespace Engine
