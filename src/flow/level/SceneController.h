#pragma once

#include <string>
#include <vector>

#include "core/services/ComponentSingleton.h"

namespace Korvane {

class Ship;

/// Brings the ship into a level, watches for the level to be clear, and takes the ship out again.
class SceneController : public Component, public TemplateSingleton<SceneController> {
public:
    static void Describe(Fields<SceneController>& fields);

    /// Makes the level's controller from its template, unless there is one.
    static void Load() { Instance(); }

    /// The scene name of the last level started; empty before the first.
    static std::string& LastLevelPlayed();

    /// Set by hand in development to end the level at once.
    bool DebugEndGame = false;
    Ref<Template> ShellPrefab;

    /// The parent of all that scrolls with the level.
    Ref<SceneObject> ScrollableBackground() const { return _scrollableBackground; }

    /// Flies the ships in.
    void StationStartGame(std::vector<Ref<Ship>> ships);
    /// Flies the ships out, which ends the level in victory. Only the first call counts.
    void SendStation();
    /// Opens a warp there; the signal is sent when what comes through should appear.
    Signal<>& ShowWarp(Vec2 worldPos);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Routine CheckLevelEnd();

    Ref<Template> _warper;
    Ref<SceneObject> _scrollableBackground;
    bool _exitBegun = false;
};

}  // namespace Korvane
