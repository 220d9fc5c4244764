#pragma once

#include "ui/dialogs/MenuBase.h"

namespace Engine {
class AlphaTweener;
class PositionTweener;
}  // namespace Engine

namespace Korvane {

/// A dialog that comes in on the position and alpha tweeners of its own object when it starts, and closes by playing
/// them backwards. Either tweener may be missing.
class BaseAnimatedDialog : public MenuBase {
public:
    static void Describe(Fields<BaseAnimatedDialog>& fields);

    virtual void OnShow();
    virtual void Close();
    void ResetTweens();

    /// Otherwise a closed dialog stays, active, in the pose in which its tweeners begin.
    bool DestroyOnClose = false;

protected:
    BaseAnimatedDialog() = default;

    void OnStart() override { OnShow(); }
    virtual void OnReverseTweenFinished();

    Ref<PositionTweener> PosTween;
    Ref<AlphaTweener> AlphaTween;
};

}  // namespace Korvane
