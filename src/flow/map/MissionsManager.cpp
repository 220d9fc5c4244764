/*
 * Derives the open missions from the passed levels, then sets up the points, the routes between
 * them and the selection. OnCreate gathers the points and hides them; OnEnable recomputes the open
 * and completed names, starts the reveal and, the first time, initializes the map. Each selection
 * goes through SelectMission, which moves the cursor, changes the description and writes the level
 * to both GameManager and the save. Missions and _uiLobbyStars are paired by index, so neither may
 * be reordered alone.
 */
#include "flow/map/MissionsManager.h"

#include "core/records/SaveData.h"
#include "core/utils/Constants.h"
#include "core/utils/EnumerableExtensions.h"
#include "core/vesklib/CollectionUtils.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/input/Interface.h"
#include "engine/widgets/input/KeyNavigation.h"
#include "engine/widgets/scroll/ScrollView.h"
#include "engine/widgets/text/Label.h"
#include "flow/game/GameManager.h"
#include "flow/map/LocalRoutineRunner.h"
#include "flow/map/MissionPoint.h"
#include "flow/results/VictoryController.h"
#include "ui/lobby/UILobbyStars.h"

namespace Korvane {

void MissionsManager::Describe(Fields<MissionsManager>& fields) {
    fields.Add("_prefabLobbyStars", &MissionsManager::_prefabLobbyStars);
    fields.Add("PointsPerLine", &MissionsManager::PointsPerLine);
    fields.Add("ActiveLinePrefab", &MissionsManager::ActiveLinePrefab);
    fields.Add("GroupLinePrefab", &MissionsManager::GroupLinePrefab);
    fields.Add("MissionCursor", &MissionsManager::MissionCursor);
    fields.Add("MissionCursorHover", &MissionsManager::MissionCursorHover);
    fields.Add("CursorTweenDuration", &MissionsManager::CursorTweenDuration);
    fields.Add("CursorTweenAngle", &MissionsManager::CursorTweenAngle);
    fields.Add("CursorAnimDelay", &MissionsManager::CursorAnimDelay);
    fields.Add("MissionInfo", &MissionsManager::MissionInfo);
    fields.Add("MissionTitle", &MissionsManager::MissionTitle);
    fields.Add("LineConstructionSpeed", &MissionsManager::LineConstructionSpeed);
    fields.Add("MissionInfoTweenDuration", &MissionsManager::MissionInfoTweenDuration);
    fields.Handler("SelectHoveredMission", &MissionsManager::SelectHoveredMission);
}

void MissionsManager::OnCreate() {
    BecomeInstance();
    _routineRunner = LocalRoutineRunner::Create();
    // Must be set before AnimateCursor, which builds the blink from it. A turn of 0.5 gives 0.125,
    // so shrinking and growing back together take half the turn.
    _cursorScaleDuration = CursorTweenDuration * 0.25f;
    _cursorTweenFlow = AnimateCursor(*MissionCursor);
    _cursorTweenFlowHover = AnimateCursor(*MissionCursorHover);

    Missions = Object().GetAllInChildren<MissionPoint>();
    for (const auto& point : Missions) {
        point->Hide();
        _uiLobbyStars.push_back(Instantiate(_prefabLobbyStars, point->Object())->Get<UILobbyStars>());
    }
    SetupStars();
}

void MissionsManager::OnEnable() {
    _activeMissions = CurrentMissions();
    _completedMissions = CompletedMissions();
    // The last open name is the one selected; CurrentMissions decides the order. With nothing left
    // open, the last level of the game is selected.
    _selectedMissionName = _activeMissions.empty() ? Constants::LastGameLevelName : _activeMissions.back();
    _routineRunner->StartRoutine(Reveal());
    InitializeMissions();
}

void MissionsManager::OnStart() {
    Object().GetInParents<InterfaceRoot>()->LayOut();
    // OnEnable must have run by now, because the first selection made there is what fills
    // _selectedMission.
    Object().GetInParents<ScrollView>()->CenterOn(_selectedMission->Object(), ScrollView::Motion::AtOnce);
}

void MissionsManager::InitializeMissions() {
    if (std::exchange(_initialized, true)) return;
    // SetStatuses gives every point its status ahead of its first wait. The calls below read
    // IsAvailable, so they have to follow it.
    _routineRunner->StartRoutine(SetStatuses());
    LinkRoutes();
    BuildActiveLines();
    BuildRegionLines();

    // The name must belong to a point on this map, since the result is used without a null check.
    const auto point = FindPoint(_selectedMissionName);
    SelectMission(point, Description::AtOnce);
    point->Object().Get<KeyNavigation>()->First = true;
    Interface::SetSelected(point->Object());
}

Ref<MissionPoint> MissionsManager::FindPoint(const std::string& sceneName) const {
    const auto found = std::ranges::find(Missions, sceneName, [](const auto& point) { return point->SceneName(); });
    return found != Missions.end() ? *found : nullptr;
}

std::vector<std::string> MissionsManager::CurrentMissions() const {
    std::vector<std::string> current;
    const auto open = [&](const std::string& name) {
        // Passed levels are left out, and a mission reached from two others is listed once.
        if (!SaveData::Instance().IsLevelPassed(name)) CollectionUtils::AddDistinct(current, name);
    };
    for (const std::string& name : CompletedMissions()) {
        const auto point = FindPoint(name);
        for (const auto& side : point->SidePoints) open(side->SceneName());
        // The main mission is added after the side ones, so that it comes last and OnEnable
        // selects it. With only the first level passed, its side mission S and next mission B give
        // S, B, and B is selected.
        if (point->NextPoint) open(point->NextPoint->SceneName());
    }
    // Nothing leads to the first level, so it is opened by name. On an empty save it is the only
    // entry.
    open(Constants::FirstGameLevelName);
    return current;
}

std::vector<std::string> MissionsManager::CompletedMissions() const {
    auto completed = SaveData::Instance().PassedLevels;
    // Drops passed levels that have no point here, which lets CurrentMissions use the result of
    // FindPoint unchecked.
    std::erase_if(completed, [this](const std::string& name) { return !FindPoint(name); });
    return completed;
}

void MissionsManager::SetupStars() {
    const SaveData& save = SaveData::Instance();
    for (std::size_t i = 0; i < Missions.size(); ++i) {
        const std::string& name = Missions[i]->SceneName();
        const auto result = std::ranges::find(save.MissionsDatas, name, &MissionData::MissionName);
        // Stars need both a passed level and a stored result; a point lacking either keeps its
        // stars as they were instantiated.
        if (!save.IsLevelPassed(name) || result == save.MissionsDatas.end()) continue;
        _uiLobbyStars[i]->SetupStars(VictoryController::Instance()->GetCountStarsByPercent(result->PercentSuccess));
    }
}

Routine MissionsManager::SetStatuses() {
    using enum MissionStatus;
    std::vector<Ref<MissionPoint>> available;
    // This loop must stay free of waits, because InitializeMissions goes on to link routes and
    // build lines from these statuses.
    for (const auto& point : Missions) {
        if (CollectionUtils::ContainsValue(_activeMissions, point->SceneName())) {
            point->SetStatus(point->IsMain() ? MainCurrent : SideCurrent);
        } else if (CollectionUtils::ContainsValue(_completedMissions, point->SceneName())) {
            point->SetStatus(point->IsMain() ? MainCompleted : SideCompleted);
        } else {
            point->SetStatus(point->IsMain() ? MainUnavailable : SideUnavailable);
        }
        point->OnClickSignal.AddListener(this, &MissionsManager::OnMissionClick);
        if (point->IsAvailable()) available.push_back(point);
    }

    // The list is a local one, so shuffling it leaves the order of Missions alone. One point
    // starts its fade each frame: with five open, ReadySignal follows the fifth wait.
    Shuffle(available);
    for (const auto& point : available) {
        point->AddSpriteTransition();
        co_await EndOfFrame();
    }
    _isReady = true;
    ReadySignal.Dispatch();
}

void MissionsManager::LinkRoutes() {
    // Points hold no link backwards, so this searches for the one whose NextPoint is the given
    // point. The start of the chain yields null.
    const auto previous = [this](const MissionPoint& point) -> Ref<MissionPoint> {
        const auto found = std::ranges::find_if(Missions, [&](const auto& each) { return each->NextPoint == &point; });
        return found != Missions.end() ? *found : nullptr;
    };
    // A closed mission is stepped over, so that an open one beyond it can still be reached.
    const auto firstOpen = [](Ref<MissionPoint> point, const auto& step) {
        while (point && !point->IsAvailable()) point = step(*point);
        return point;
    };
    // With A, B and C in a chain and B closed, up from A leads to C and down from C leads to A.
    const auto up = [&](const MissionPoint& point) {
        return firstOpen(point.NextPoint, [](auto& p) { return p.NextPoint; });
    };
    const auto down = [&](const MissionPoint& point) { return firstOpen(previous(point), previous); };

    for (const auto& point : Missions) {
        // Side missions get their routes below, in the pass of the main mission that lists them.
        if (!point->IsMain()) continue;
        // The side missions of each side, from the nearest outwards; Left and Right walk out along them and back.
        std::vector<Ref<MissionPoint>> left{point}, right{point};
        for (const auto& side : point->SidePoints) {
            if (side->IsAvailable())
                (side->GetPathPosition().x < point->GetPathPosition().x ? left : right).push_back(side);
        }
        const auto byDistance = [&](const auto& a, const auto& b) {
            return std::abs(a->GetPathPosition().x - point->GetPathPosition().x) <
                   std::abs(b->GetPathPosition().x - point->GetPathPosition().x);
        };
        // The point's own distance is 0, which puts it at the head of each row, ahead of side
        // missions at another x. For a point at 0 with sides at -3, -1 and 2, the left row is 0,
        // -1, -3 and the right row is 0, 2.
        std::ranges::sort(left, byDistance);
        std::ranges::sort(right, byDistance);
        const auto at = [](const auto& row, std::size_t i) { return i < row.size() ? row[i] : Ref<MissionPoint>(); };

        // Index 1 is the nearest side mission; past the end of a row, at gives null.
        point->SetRoutes(up(*point), down(*point), at(left, 1), at(right, 1));
        // Side missions share the up and down routes of their main mission. In the row 0, -1, -3,
        // the one at -1 has -3 on its left and the main mission on its right.
        for (std::size_t i = 1; i < left.size(); ++i)
            left[i]->SetRoutes(up(*point), down(*point), at(left, i + 1), left[i - 1]);
        for (std::size_t i = 1; i < right.size(); ++i)
            right[i]->SetRoutes(up(*point), down(*point), right[i - 1], at(right, i + 1));
    }
}

Routine MissionsManager::Reveal() {
    // A copy is shuffled, because the order of Missions has to keep matching that of
    // _uiLobbyStars.
    auto points = Missions;
    Shuffle(points);
    for (const auto& point : points) {
        point->Show();
        co_await EndOfFrame();
    }
}

void MissionsManager::OnMissionHover(Ref<MissionPoint> point) {
    _selectedMissionPointHover = point;
    SetMissionCursorHover(point);
}

void MissionsManager::SelectHoveredMission() {
    if (_selectedMissionPointHover) SelectMission(_selectedMissionPointHover, Description::Faded);
}

void MissionsManager::OnMissionClick(Ref<MissionPoint> point) {
    _selectedMissionName = point->SceneName();
    SelectMission(point, Description::Faded);
    // Under a finger or the mouse the map holds still, or the second half of a double click would miss.
    if (Interface::Scheme() == ControlScheme::Controller)
        Object().GetInParents<ScrollView>()->CenterOn(point->Object());
}

void MissionsManager::SelectMission(Ref<MissionPoint> point, Description description) {
    _selectedMission = point;
    SetMissionCursor(point);
    description == Description::Faded ? FadeToDescription() : UpdateDescription();
    // Both the running game and the save receive the name, and the save is written on every
    // selection, the initial one included.
    GameManager::Instance()->PlayScene = SaveData::Instance().LastMissionPlayed = point->SceneName();
    SaveData::Save();
}

void MissionsManager::UpdateDescription() {
    std::string mission = _selectedMission->SceneName();
    // The keys hold no spaces: "Level 1" becomes "Level1LobbyDescription" and "Level1LobbyTitle".
    std::erase(mission, ' ');
    MissionInfo->SetKey(mission + "LobbyDescription");
    MissionTitle->SetKey(mission + "LobbyTitle");
}

void MissionsManager::FadeToDescription() {
    // A quick second click would otherwise leave two tweens driving the same alpha.
    if (_descriptionTween) _descriptionTween->Destroy();
    // The first iteration fades the labels out and the second brings them back, so at 0.25 each
    // the whole change takes 0.5.
    _descriptionTween = Tween::Start(this, MissionInfoTweenDuration)
                            .Drive([this](float share) { MissionInfo->Alpha = MissionTitle->Alpha = 1 - share; })
                            .SetIterations(2, Loop::PingPong);
    // Swaps the text at the turning point, when both labels are at alpha 0. The mission is read
    // when the call fires, so a call left from an earlier click also writes the latest selection.
    CallAfter(MissionInfoTweenDuration, [this] { UpdateDescription(); });
}

}  // namespace Korvane
