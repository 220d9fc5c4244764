#pragma once

#include "core/Prelude.h"

namespace Korvane::VeskLib {

/// A range to roll a value from, authored as `{Min: 1, Max: 3}`.
template <class T>
struct RandomRange {
    static void Describe(Fields<RandomRange>& fields) {
        fields.Add("Min", &RandomRange::Min);
        fields.Add("Max", &RandomRange::Max);
    }

    T Roll() const { return Random::Range(Min, Max); }

    T Min = 0;
    T Max = 0;
};

/// Both ends can be rolled.
using FloatRange = RandomRange<float>;
/// A FloatRange of shares, from 0 to 1.
using RelativeRange = RandomRange<float>;
/// Max is never rolled, unless it equals Min.
using IntRange = RandomRange<int>;

}  // namespace Korvane::VeskLib

namespace Korvane {
using VeskLib::FloatRange;
using VeskLib::IntRange;
using VeskLib::RelativeRange;
}  // namespace Korvane
