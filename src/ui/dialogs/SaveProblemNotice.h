#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>

#include "core/Prelude.h"
#include "core/services/ComponentSingleton.h"
#include "core/storage/ISerializer.h"
#include "engine/scene/Scenes.h"

namespace Korvane {

/// Tells the player that progress could not be saved, and why, once for each kind of problem in a game; and that a
/// record could not be read, and where its damaged file is, once for each record. It waits for the main menu or a
/// lobby to show the notice on, and shows it again should that scene go before the player dismissed it.
class SaveProblemNotice : public Component, public ComponentSingleton<SaveProblemNotice> {
public:
    static void Describe(Fields<SaveProblemNotice>& fields);

    /// A NotificationView.
    Ref<Template> Notification;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnSaveFailed(SaveProblem problem);
    void OnSceneLoaded(const std::string& scene, Engine::LoadMode mode);
    /// Adds a notice for each record found damaged since the last look, unless that record was told of already.
    void LookForDamagedRecords();

    std::set<SaveProblem> _told;
    std::set<std::string> _toldRecords;
    std::size_t _damagedRecordsSeen = 0;

    /// A notice still to show: a text, or, with a record, the text about that record's damaged file.
    struct Waiting {
        std::string Key;
        std::string Record;
        std::string File;
    };
    /// The oldest first. Each is shown once the one before has been dismissed.
    std::deque<Waiting> _waiting;
    /// The notice on screen, and what it says until the player dismisses it.
    Ref<SceneObject> _shown;
    std::optional<Waiting> _showing;
};

}  // namespace Korvane
