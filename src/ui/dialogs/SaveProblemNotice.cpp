#include "ui/dialogs/SaveProblemNotice.h"

#include "core/events/SignalProvider.h"
#include "core/settings/Localizer.h"
#include "core/utils/Utils.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/InterfaceRoot.h"
#include "ui/dialogs/NotificationView.h"
#include "ui/loading/LoadingScreen.h"

namespace Korvane {

namespace {

const char* SaveProblemKey(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::DiskFull: return "SaveFailedDiskFull";
        case SaveProblem::ReadOnly: return "SaveFailedReadOnly";
        case SaveProblem::Cloud: return "SaveFailedCloud";
        default: return "SaveFailedOther";
    }
}

}  // namespace

void SaveProblemNotice::Describe(Fields<SaveProblemNotice>& fields) {
    fields.Add("Notification", &SaveProblemNotice::Notification);
}

void SaveProblemNotice::OnCreate() {
    if (BecomeLastingInstance(SpareCopy::RemovesComponent)) {
        SignalProvider::OnSaveFailedSignal().AddListener(this, &SaveProblemNotice::OnSaveFailed);
        SignalProvider::OnRecordDamagedSignal().AddListener(this, &SaveProblemNotice::OnRecordDamaged);
    }
}

void SaveProblemNotice::OnSaveFailed(SaveProblem problem) {
    if (_told.insert(problem).second) _waiting.push_back({SaveProblemKey(problem)});
}

void SaveProblemNotice::OnRecordDamaged(const std::string& record, const std::string& file, bool setAside) {
    if (_toldRecords.insert(record).second)
        _waiting.push_back({setAside ? "RecordDamagedKept" : "RecordDamagedLeft", record, file});
}

void SaveProblemNotice::OnFrame() {
    // Not over the intro's movie: the main menu that follows would take the notice away before it was read.
    if (_waiting.empty() || _shown || !Notification || Scenes::IsLoading() || Utils::IsIntro()) return;
    // On top of the scene's own interface: the loading screen's lasts, and is only shown between scenes.
    Ref<InterfaceRoot> root;
    for (const auto& each : InterfaceRoot::All()) {
        if (!each->Object().GetInChildren<LoadingScreen>(Search::IncludeInactive)) root = each;
    }
    if (!root) return;
    // The texts are read only now, in the language of the settings, which may have been one of the records read.
    const Waiting waiting = _waiting.front();
    _waiting.pop_front();
    std::string text = Localizer::Get(waiting.Key);
    if (!waiting.Record.empty()) {
        text = fmt::format(fmt::runtime(text), Localizer::Get("DamagedRecord_" + waiting.Record), waiting.File);
    }
    _shown = Instantiate(Notification, root->Object());
    _shown->Get<NotificationView>()->ShowText(text);
}

}  // namespace Korvane
