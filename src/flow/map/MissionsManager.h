#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "core/services/ComponentSingleton.h"

namespace Engine {
class Label;
class Tween;
}  // namespace Engine

namespace Korvane {

class LocalRoutineRunner;
class MissionPoint;
class UILobbyStars;

/// The campaign's map. It works out from the save which missions are open, reveals them, and turns a click on one
/// into the level to play. Its lines and cursors are in MissionsManagerDrawing.cpp.
class MissionsManager : public Component, public ComponentSingleton<MissionsManager> {
public:
    /// After its points, of which some take themselves off the map.
    static constexpr int CreationOrder = 10;

    static void Describe(Fields<MissionsManager>& fields);

    int PointsPerLine = 20;
    /// Vertices a frame.
    int LineConstructionSpeed = 3;
    /// The line within a region, and the one from a region to the next.
    Ref<Template> ActiveLinePrefab, GroupLinePrefab;

    /// The first two children of each turn against each other.
    Ref<SceneObject> MissionCursor, MissionCursorHover;
    float CursorTweenDuration = 0.5f;
    float CursorTweenAngle = 180;
    float CursorAnimDelay = 2;

    /// The selected mission's description and name.
    Ref<Label> MissionInfo, MissionTitle;
    float MissionInfoTweenDuration = 0.25f;

    std::vector<Ref<MissionPoint>> Missions;

    /// Sent once every open point has begun to light up.
    Signal<> ReadySignal;
    bool IsReady() const { return _isReady; }

    /// Sets the statuses, draws the lines and makes the first selection. Only the first call counts.
    void InitializeMissions();

    void OnMissionHover(Ref<MissionPoint> point);
    void DisableMissionHover() { MissionCursorHover->SetActive(false); }
    void SelectHoveredMission();

private:
    enum class Description { AtOnce, Faded };

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    Ref<MissionPoint> FindPoint(const std::string& sceneName) const;
    std::vector<std::string> CurrentMissions() const;
    std::vector<std::string> CompletedMissions() const;
    void SetupStars();
    Routine SetStatuses();
    /// Once the statuses are set: the routes that the arrow keys follow between open missions.
    void LinkRoutes();
    Routine Reveal();

    void OnMissionClick(Ref<MissionPoint> point);
    void SelectMission(Ref<MissionPoint> point, Description description);
    void UpdateDescription();
    void FadeToDescription();

    void BuildActiveLines();
    void BuildRegionLines();
    void BuildLineRoutined(std::vector<Vec2> corePoints, Ref<Template> prefab, int vertices);
    Routine BuildLine(std::vector<Vec2> corePoints, Ref<Template> prefab, int vertices);

    Ref<Tween> AnimateCursor(SceneObject& cursor);
    void MoveCursor(SceneObject& cursor, Tween& flow, Ref<MissionPoint> point) const;
    void SetMissionCursor(Ref<MissionPoint> point);
    void SetMissionCursorHover(Ref<MissionPoint> point);

    Ref<Template> _prefabLobbyStars;
    std::vector<Ref<UILobbyStars>> _uiLobbyStars;
    Ref<LocalRoutineRunner> _routineRunner;
    Ref<Tween> _cursorTweenFlow, _cursorTweenFlowHover, _descriptionTween;
    float _cursorScaleDuration = 0;
    Ref<MissionPoint> _selectedMission, _selectedMissionPointHover;
    std::string _selectedMissionName;
    std::vector<std::string> _activeMissions, _completedMissions;
    bool _initialized = false;
    bool _isReady = false;
};

}  // namespace Korvane
