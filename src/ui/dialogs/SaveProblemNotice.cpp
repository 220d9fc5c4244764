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
        Scenes::Loaded().AddListener(this, &SaveProblemNotice::OnSceneLoaded);
    }
}

void SaveProblemNotice::OnSceneLoaded(const std::string&, LoadMode mode) {
    // A notice that went with the scene before the player dismissed it was never read: it is shown again.
    if (mode == LoadMode::Single && _showing && !_shown) _waiting.push_front(*std::exchange(_showing, std::nullopt));
}

void SaveProblemNotice::OnSaveFailed(SaveProblem problem) {
    if (_told.insert(problem).second) _waiting.push_back({SaveProblemKey(problem)});
}

void SaveProblemNotice::LookForDamagedRecords() {
    const auto& damaged = SignalProvider::DamagedRecords();
    for (; _damagedRecordsSeen < damaged.size(); ++_damagedRecordsSeen) {
        const auto& [record, file, setAside] = damaged[_damagedRecordsSeen];
        if (_toldRecords.insert(record).second)
            _waiting.push_back({setAside ? "RecordDamagedKept" : "RecordDamagedLeft", record, file});
    }
}

void SaveProblemNotice::OnFrame() {
    LookForDamagedRecords();
    // Gone while its scene lasts: the player dismissed it.
    if (_showing && !_shown) _showing.reset();
    // Only in the menus: over a fight it would hide the battlefield, and the intro's movie would go before it was read.
    if (_waiting.empty() || _shown || !Notification || Scenes::IsLoading()) return;
    if (!Utils::IsMainMenu() && !Utils::IsLobbyScene()) return;
    // On top of the scene's own interface: the loading screen's lasts, and is only shown between scenes.
    Ref<InterfaceRoot> root;
    for (const auto& each : InterfaceRoot::All()) {
        if (!each->Object().GetInChildren<LoadingScreen>(Search::IncludeInactive)) root = each;
    }
    if (!root) return;
    // The texts are read only now, in the language of the settings, which may have been one of the records read.
    const Waiting& waiting = _showing.emplace(_waiting.front());
    _waiting.pop_front();
    std::string text = Localizer::Get(waiting.Key);
    if (!waiting.Record.empty()) {
        text = fmt::format(fmt::runtime(text), Localizer::Get("DamagedRecord_" + waiting.Record), waiting.File);
    }
    _shown = Instantiate(Notification, root->Object());
    _shown->Get<NotificationView>()->ShowText(text);
}

}  // namespace Korvane
