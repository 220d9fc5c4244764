#pragma once

#include <optional>
#include <set>

#include "core/Prelude.h"
#include "core/services/ComponentSingleton.h"
#include "core/storage/ISerializer.h"

namespace Korvane {

/// Tells the player that progress could not be saved, and why, once for each kind of problem in a game. It waits for
/// an interface to show the notice on.
class SaveProblemNotice : public Component, public ComponentSingleton<SaveProblemNotice> {
public:
    static void Describe(Fields<SaveProblemNotice>& fields);

    /// A NotificationView.
    Ref<Template> Notification;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnSaveFailed(SaveProblem problem);

    std::set<SaveProblem> _told;
    std::optional<SaveProblem> _waiting;
};

}  // namespace Korvane
