#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/widgets/input/InterfaceListener.h"

namespace Engine {
class Picture;
}

namespace Korvane {

enum class MissionStatus { MainCurrent, MainCompleted, MainUnavailable, SideCurrent, SideCompleted, SideUnavailable };

struct MissionSpriteData {
    static void Describe(Fields<MissionSpriteData>& fields);

    MissionStatus Status = MissionStatus::MainCurrent;
    std::string SpriteName;
};

/// A mission's button on the map. Its object is named after the level's scene.
class MissionPoint : public Component, public InterfaceListener {
public:
    static void Describe(Fields<MissionPoint>& fields);

    /// The next mission of the main chain.
    Ref<MissionPoint> NextPoint;
    /// The side missions that this one opens.
    std::vector<Ref<MissionPoint>> SidePoints;
    int RegionIdx = 0;
    bool RegionOrigin = false;
    bool RegionEnd = false;
    bool DebugOnly = false;
    std::vector<MissionSpriteData> Sprites;
    Signal<Ref<MissionPoint>> OnClickSignal;

    const std::string& SceneName() const { return Object().Name(); }
    bool IsLastMission() const { return !NextPoint && RegionEnd; }
    bool IsMain() const { return NextPoint || IsLastMission(); }
    bool HasSideMissions() const { return !SidePoints.empty(); }
    bool IsAvailable() const { return _isAvailable; }

    MissionStatus Status() const { return _status; }
    /// Also opens or closes the point to clicks.
    void SetStatus(MissionStatus status);

    void Show();
    void Hide();
    /// Cross-fades from the closed look to that of the status.
    void AddSpriteTransition();
    /// Makes this the level to play.
    void Select() const;

    /// Appends this point and the open ones that follow it within its region.
    void CollectMainPath(std::vector<Vec2>& corePoints) const;
    Vec2 GetPathPosition() const { return Object().Position(); }

    /// Points the arrow keys along the routes: up and down the main chain, sideways to the side missions that
    /// branch off here. Null where no open mission lies that way.
    void SetRoutes(Ref<MissionPoint> up, Ref<MissionPoint> down, Ref<MissionPoint> left, Ref<MissionPoint> right);

private:
    void OnCreate() override;
    /// Keeps the focus from jumping across the map to a mission that no route leads to from here.
    bool OnNavigate(Vec2 direction) override;

    Picture& Face();
    std::string SpriteNameFor(MissionStatus status) const;
    Ref<SceneObject> AddFadingSprite(const std::string& spriteName, int depth, float toAlpha);

    Ref<Picture> _sprite;
    MissionStatus _status = MissionStatus::MainUnavailable;
    bool _isAvailable = false;
};

}  // namespace Korvane
