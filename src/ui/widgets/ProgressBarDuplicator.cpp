/*
 * Copies the value of a target bar into the bar on the same object, at the start and then each
 * frame. The rescaling variant first converts the value through the widths of both bars.
 */
#include "ui/widgets/ProgressBarDuplicator.h"

#include "core/utils/Approximately.h"
#include "engine/widgets/pictures/Picture.h"

namespace Korvane {

void ProgressBarDuplicator::Describe(Fields<ProgressBarDuplicator>& fields) {
    fields.Add("TargetBar", &ProgressBarDuplicator::TargetBar);
}

void ProgressBarDuplicator::OnStart() {
    CachedBar = Object().Get<ProgressBar>();
    Sync();
}

void ProgressBarDuplicator::SetValue(float value) {
    // Skips the write while the target rests.
    if (!Approximately(value, CachedBar->Value())) CachedBar->SetValue(value);
}

void ProgressBarRescaleDuplicator::Describe(Fields<ProgressBarRescaleDuplicator>& fields) {
    fields.Include<ProgressBarDuplicator>();
    fields.Add("Offset", &ProgressBarRescaleDuplicator::Offset);
}

void ProgressBarRescaleDuplicator::OnStart() {
    // Both widths must be known before the base's OnStart, which already syncs through the
    // overridden SetValue.
    _targetSize = TargetBar->Foreground->Width();
    _ownSize = Object().Get<ProgressBar>()->Foreground->Width();
    ProgressBarDuplicator::OnStart();
}

void ProgressBarRescaleDuplicator::SetValue(float value) {
    ProgressBarDuplicator::SetValue(Share(Offset + _targetSize * value, _ownSize));
}

}  // namespace Korvane
