/*
 * Remembers that a scene failed to load and shows one notice when there is an interface for it.
 * The signal's listener only sets a flag, which OnFrame checks until nothing is loading and a
 * suitable root exists.
 */
#include "ui/dialogs/SceneProblemNotice.h"

#include "core/events/SignalProvider.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/InterfaceRoot.h"
#include "ui/dialogs/NotificationView.h"
#include "ui/loading/LoadingScreen.h"

namespace Korvane {

void SceneProblemNotice::Describe(Fields<SceneProblemNotice>& fields) {
    fields.Add("Notification", &SceneProblemNotice::Notification);
}

void SceneProblemNotice::OnCreate() {
    if (BecomeLastingInstance(SpareCopy::RemovesComponent))
        SignalProvider::OnSceneLoadFailedSignal().AddListener(this, [this](const std::string&) { _waiting = true; });
}

void SceneProblemNotice::OnFrame() {
    if (!_waiting || !Notification || Scenes::IsLoading()) return;
    // On top of the scene's own interface: the loading screen's lasts, and is only shown between scenes.
    Ref<InterfaceRoot> root;
    for (const auto& each : InterfaceRoot::All()) {
        // With several suitable roots, the last one in the list is taken.
        if (!each->Object().GetInChildren<LoadingScreen>(Search::IncludeInactive)) root = each;
    }
    if (!root) return;
    // Cleared only once a root is found, so the notice is tried again each frame until then;
    // several failures before that give one notice.
    _waiting = false;
    Instantiate(Notification, root->Object())->Get<NotificationView>()->Initialize("MissionLoadFailed");
}

}  // namespace Korvane
