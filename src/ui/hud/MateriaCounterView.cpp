/*
 * Initialize finds the LabelCounterEffect among the children and sets the first value without
 * animation, so it must run before UpdateCount.
 */
#include "ui/hud/MateriaCounterView.h"

#include "ui/widgets/LabelCounterEffect.h"

namespace Korvane {

void MateriaCounterView::Initialize(int matCount) {
    _counter = Object().GetInChildren<LabelCounterEffect>();
    _counter->SetValue(matCount);
}

void MateriaCounterView::UpdateCount(int value) { _counter->SetValueAnimated(value, true); }

}  // namespace Korvane
