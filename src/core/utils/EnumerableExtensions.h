#pragma once

#include <functional>
#include <ranges>
#include <utility>

#include "core/Prelude.h"

/// Random draws from sequences. An empty sequence gives the element type's default value.
namespace Korvane::EnumerableExtensions {

template <std::ranges::random_access_range Range>
std::ranges::range_value_t<Range> PickRandom(const Range& list) {
    if (std::empty(list)) return {};
    return list[Random::Range(0, static_cast<int>(std::size(list)))];
}

/// An element, with a chance in proportion to its weight; one that weighs nothing is never drawn.
template <std::ranges::forward_range Range, class WeightSelector>
std::ranges::range_value_t<Range> RandomElementByWeight(const Range& sequence, WeightSelector weightSelector) {
    float total = 0;
    for (const auto& element : sequence) total += std::invoke(weightSelector, element);

    const float drawn = total * Random::Range(0.f, 1.f);
    float sum = 0;
    for (const auto& element : sequence) {
        const float weight = std::invoke(weightSelector, element);
        sum += weight;
        if (weight > 0 && drawn <= sum) return element;
    }
    return {};
}

/// From the last position down to the second, swaps each with one drawn from the whole list.
template <std::ranges::random_access_range Range>
void Shuffle(Range& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = count - 1; i > 0; --i) std::ranges::swap(list[Random::Range(0, count)], list[i]);
}

}  // namespace Korvane::EnumerableExtensions

namespace Korvane {
using EnumerableExtensions::PickRandom;
using EnumerableExtensions::RandomElementByWeight;
using EnumerableExtensions::Shuffle;
}  // namespace Korvane
