#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A set of layers, one bit each.
struct LayerMask {
    std::uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Only(int layer) { return {1u << (layer & 31)}; }

    constexpr bool Contains(int layer) const { return Bits & Only(layer).Bits; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

/// The layers, tags and contact matrix authored in Settings/Layers.
class Layers {
public:
    static constexpr int Count = 32;

    static std::optional<int> Find(std::string_view name);

    /// Throws for a name that is no layer.
    static int Named(std::string_view name);
    static LayerMask Mask(std::initializer_list<std::string_view> names);

    static std::string NameOf(int layer);

    /// The layers whose colliders make contact with those of `layer`.
    static LayerMask Meeting(int layer);

    static bool IsTag(std::string_view tag);
};

}  // namespace Engine
