#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"
#include "core/services/ComponentSingleton.h"

namespace Korvane {

/// Tells the player that a mission could not be started, because its scene is missing or broken. It waits for an
/// interface to show the notice on, which is the lobby's: the game goes back there, or never left it.
class SceneProblemNotice : public Component, public ComponentSingleton<SceneProblemNotice> {
public:
    static void Describe(Fields<SceneProblemNotice>& fields);

    /// A NotificationView.
    Ref<Template> Notification;

private:
    void OnCreate() override;
    void OnFrame() override;

    bool _waiting = false;
};

}  // namespace Korvane
