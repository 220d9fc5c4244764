/*
 * Turns a pause request into an open menu. ShowIngameMenu sets a flag that blocks further
 * requests, and hands the menu a close signal whose listener clears it.
 */
#include "ui/dialogs/IgnameMenuListener.h"

#include "engine/widgets/InterfaceRoot.h"
#include "ui/dialogs/IngameMenuView.h"
#include "ui/dialogs/PauseRequester.h"

namespace Korvane {

void IgnameMenuListener::Describe(Fields<IgnameMenuListener>& fields) {
    fields.Add("IngameMenu", &IgnameMenuListener::IngameMenu);
}

void IgnameMenuListener::OnStart() {
    // The requester must sit on this same object.
    Object().Get<PauseRequester>()->OnRequestSignal.AddListener(this, &IgnameMenuListener::OnRequest);
}

void IgnameMenuListener::OnRequest() {
    if (!_ingameMenuActive) ShowIngameMenu();
}

void IgnameMenuListener::ShowIngameMenu() {
    _ingameMenuActive = true;
    Signal<> onClose;
    onClose.AddListener(this, [this] { _ingameMenuActive = false; });
    Open(IngameMenu)->Get<IngameMenuView>()->Initialize(std::move(onClose));
}

Ref<SceneObject> IgnameMenuListener::Open(Ref<Template> dialog) const {
    // Needs an InterfaceRoot among this object's parents to hang the copy on.
    return Instantiate(dialog, Object().GetInParents<InterfaceRoot>()->Object());
}

}  // namespace Korvane
