/*
 * Turns a share of health into a bar colour by walking the steps in ascending order of threshold.
 */
#include "combat/health/HpBarBase.h"

namespace Korvane {

Color HpBarBase::GetColor(float percent) {
    // The first threshold not below the share wins: 0.3 still takes the first colour, 0.5 the
    // second.
    for (const ColorStep& step : Colors) {
        if (percent <= step.Threshold) return step.Value;
    }
    return Colors.back().Value;
}

}  // namespace Korvane
