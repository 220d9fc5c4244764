#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/Fields.h"

namespace Engine {

/// One of the named layers of the data asset "Settings/SortingLayers". A later layer is drawn over an earlier one.
class SortingLayer {
public:
    /// The layer "Default".
    SortingLayer() = default;
    /// Logs an error and gives the default layer when there is none of that name.
    static SortingLayer Named(std::string_view name);
    static std::optional<SortingLayer> Find(std::string_view name);

    const std::string& Name() const;
    auto operator<=>(const SortingLayer&) const = default;

private:
    int _rank = 0;  ///< Counted from the default layer.
};

template <>
struct Codec<SortingLayer> {
    static void Read(const Node& node, SortingLayer& layer, const Reader& reader);
    static Node Write(SortingLayer layer) { return Node::Scalar(layer.Name()); }
};

class SortingLayers : public DataAsset {
public:
    static void Describe(Fields<SortingLayers>& fields) { fields.Add("Names", &SortingLayers::Names); }

    /// Back to front; one of them is "Default".
    std::vector<std::string> Names;
};

}  // namespace Engine
