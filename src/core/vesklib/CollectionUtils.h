#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <ranges>

/// Searches and duplicate-free additions, for any sequence. A comparer says whether two elements are equal.
namespace Korvane::VeskLib::Utilities::CollectionUtils {

/// The position of the first element that passes the test, or -1.
template <class Range, std::predicate<std::ranges::range_reference_t<const Range>> Predicate>
int IndexOf(const Range& collection, Predicate predicate) {
    const auto found = std::ranges::find_if(collection, predicate);
    return found == std::end(collection) ? -1 : static_cast<int>(std::distance(std::begin(collection), found));
}

/// The position of the first equal element, or -1.
template <class Range, class T, class Comparer = std::equal_to<>>
requires(!std::predicate<T, std::ranges::range_reference_t<const Range>>) int IndexOf(const Range& list, const T& value,
                                                                                      Comparer comparer = {}) {
    return IndexOf(list, [&](const auto& element) -> bool { return comparer(element, value); });
}

template <class Range, class T, class Comparer = std::equal_to<>>
bool ContainsValue(const Range& source, const T& value, Comparer comparer = {}) {
    return IndexOf(source, value, comparer) >= 0;
}

/// Appends the value unless the list holds its equal, and says whether it did.
template <class List, class Comparer = std::equal_to<>>
bool AddDistinct(List& list, const typename List::value_type& value, Comparer comparer = {}) {
    if (ContainsValue(list, value, comparer)) return false;
    list.push_back(value);
    return true;
}

/// AddDistinct for every value; true only if all were appended.
template <class List, class Range = List, class Comparer = std::equal_to<>>
bool AddRangeDistinct(List& list, const Range& values, Comparer comparer = {}) {
    bool addedAll = true;
    for (const auto& value : values) addedAll &= AddDistinct(list, value, comparer);
    return addedAll;
}

/// Removes the first equal element, and tells whether there was one.
template <class List, class T>
bool RemoveFirst(List& list, const T& value) {
    const int index = IndexOf(list, value);
    if (index >= 0) list.erase(list.begin() + index);
    return index >= 0;
}

}  // namespace Korvane::VeskLib::Utilities::CollectionUtils

namespace Korvane {
namespace CollectionUtils = VeskLib::Utilities::CollectionUtils;
}
