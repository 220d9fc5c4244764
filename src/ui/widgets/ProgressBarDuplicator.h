#pragma once

#include "core/Prelude.h"
#include "engine/widgets/controls/ProgressBar.h"

namespace Korvane {

/// Makes the bar on its object follow another.
class ProgressBarDuplicator : public Component {
public:
    static void Describe(Fields<ProgressBarDuplicator>& fields);

    Ref<ProgressBar> TargetBar;
    Ref<ProgressBar> CachedBar;

protected:
    void OnStart() override;
    virtual void Sync() { SetValue(TargetBar->Value()); }
    virtual void SetValue(float value);

private:
    void OnFrame() override { Sync(); }
};

/// Follows a bar of another length, so that both are filled for the same number of pixels.
class ProgressBarRescaleDuplicator : public ProgressBarDuplicator {
public:
    static void Describe(Fields<ProgressBarRescaleDuplicator>& fields);

    /// In pixels.
    float Offset = 0;

private:
    void OnStart() override;
    void SetValue(float value) override;

    float _targetSize = 0;
    float _ownSize = 0;
};

}  // namespace Korvane
