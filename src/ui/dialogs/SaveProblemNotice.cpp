#include "ui/dialogs/SaveProblemNotice.h"

#include "core/events/SignalProvider.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/InterfaceRoot.h"
#include "ui/dialogs/NotificationView.h"
#include "ui/loading/LoadingScreen.h"

namespace Korvane {

void SaveProblemNotice::Describe(Fields<SaveProblemNotice>& fields) {
    fields.Add("Notification", &SaveProblemNotice::Notification);
}

void SaveProblemNotice::OnCreate() {
    if (BecomeLastingInstance(SpareCopy::RemovesComponent))
        SignalProvider::OnSaveFailedSignal().AddListener(this, &SaveProblemNotice::OnSaveFailed);
}

void SaveProblemNotice::OnSaveFailed(SaveProblem problem) {
    if (_told.insert(problem).second) _waiting = problem;
}

void SaveProblemNotice::OnFrame() {
    if (!_waiting || !Notification || Scenes::IsLoading()) return;
    // On top of the scene's own interface: the loading screen's lasts, and is only shown between scenes.
    Ref<InterfaceRoot> root;
    for (const auto& each : InterfaceRoot::All()) {
        if (!each->Object().GetInChildren<LoadingScreen>(Search::IncludeInactive)) root = each;
    }
    if (!root) return;
    const auto key = [&] {
        switch (*std::exchange(_waiting, std::nullopt)) {
            case SaveProblem::DiskFull: return "SaveFailedDiskFull";
            case SaveProblem::ReadOnly: return "SaveFailedReadOnly";
            default: return "SaveFailedOther";
        }
    }();
    Instantiate(Notification, root->Object())->Get<NotificationView>()->Initialize(key);
}

}  // namespace Korvane
