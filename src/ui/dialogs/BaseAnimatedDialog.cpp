#include "ui/dialogs/BaseAnimatedDialog.h"

#include "engine/widgets/input/Modal.h"
#include "engine/widgets/tweeners/Tweeners.h"

namespace Korvane {
namespace {

/// A modal dialog holds the player from its showing to the start of its closing, not while it fades away.
void SetModal(const SceneObject& object, bool isModal) {
    if (const auto modal = object.Get<Modal>()) modal->SetEnabled(isModal);
}

/// The tweener whose end is the end of the closing.
Ref<Tweener> Leading(Ref<Tweener> position, Ref<Tweener> alpha) { return position ? position : alpha; }

}  // namespace

void BaseAnimatedDialog::Describe(Fields<BaseAnimatedDialog>& fields) {
    fields.Include<MenuBase>();
    fields.Add("DestroyOnClose", &BaseAnimatedDialog::DestroyOnClose);
    fields.Handler("Close", &BaseAnimatedDialog::Close);
}

void BaseAnimatedDialog::OnShow() {
    Object().SetActive(true);
    SetModal(Object(), true);
    PosTween = Object().Get<PositionTweener>();
    AlphaTween = Object().Get<AlphaTweener>();
    if (const auto leading = Leading(PosTween, AlphaTween)) {
        leading->Finished.Remove(this, &BaseAnimatedDialog::OnReverseTweenFinished);
    }
    if (PosTween) PosTween->PlayForward();
    if (AlphaTween) AlphaTween->PlayForward();
}

void BaseAnimatedDialog::Close() {
    SetModal(Object(), false);
    if (PosTween) PosTween->PlayReverse();
    if (const auto leading = Leading(PosTween, AlphaTween)) {
        leading->Finished.Set(this, &BaseAnimatedDialog::OnReverseTweenFinished);
    } else {
        OnReverseTweenFinished();
    }
    if (AlphaTween) AlphaTween->PlayReverse();
}

void BaseAnimatedDialog::ResetTweens() {
    if (PosTween) PosTween->ResetToBeginning();
    if (AlphaTween) AlphaTween->ResetToBeginning();
}

void BaseAnimatedDialog::OnReverseTweenFinished() {
    if (DestroyOnClose) Object().Destroy();
}

}  // namespace Korvane
