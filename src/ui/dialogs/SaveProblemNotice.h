#pragma once

#include <deque>
#include <set>
#include <string>

#include "core/Prelude.h"
#include "core/services/ComponentSingleton.h"
#include "core/storage/ISerializer.h"

namespace Korvane {

/// Tells the player that progress could not be saved, and why, once for each kind of problem in a game; and that a
/// record could not be read, and where its damaged file is, once for each record. It waits for an interface to show
/// the notice on.
class SaveProblemNotice : public Component, public ComponentSingleton<SaveProblemNotice> {
public:
    static void Describe(Fields<SaveProblemNotice>& fields);

    /// A NotificationView.
    Ref<Template> Notification;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnSaveFailed(SaveProblem problem);
    void OnRecordDamaged(const std::string& record, const std::string& file, bool setAside);

    std::set<SaveProblem> _told;
    std::set<std::string> _toldRecords;

    /// A notice still to show: a text, or, with a record, the text about that record's damaged file.
    struct Waiting {
        std::string Key;
        std::string Record;
        std::string File;
    };
    /// The oldest first. Each is shown once the one before has been dismissed.
    std::deque<Waiting> _waiting;
    Ref<SceneObject> _shown;
};

}  // namespace Korvane
