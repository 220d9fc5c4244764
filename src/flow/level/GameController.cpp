/*
 * Sets a level up, keeps the lists of ships, units and decoys that targeting searches, and passes
 * changes of pace on to enemies, spawners and scrolling. OnCreate prepares the helpers and hides
 * the HUD, and OnStart instantiates the ship. A ship that registers brings up the HUD and is
 * handed to the tutorial or to SceneController to start play. A death that leaves no ship alive
 * ends the level in defeat. Both ways out run CleanUp before GameManager changes the scene.
 */
#include "flow/level/GameController.h"

#include "combat/debris/ShardsController.h"
#include "combat/enemies/EnemyBase.h"
#include "combat/loot/LootController.h"
#include "combat/ship/Ship.h"
#include "combat/spawners/SpawnerController.h"
#include "core/audio/MusicPlayer.h"
#include "core/events/SignalProvider.h"
#include "core/records/SaveData.h"
#include "core/services/ServiceLocator.h"
#include "core/settings/GameSettings.h"
#include "core/timers/TimerManager.h"
#include "core/utils/Constants.h"
#include "core/utils/Tags.h"
#include "core/utils/Utils.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "flow/arena/ArenaController.h"
#include "flow/camera/CameraController.h"
#include "flow/game/GameManager.h"
#include "flow/level/ComponentsCollector.h"
#include "flow/level/SceneController.h"
#include "flow/results/EndGameFirstLevel.h"
#include "flow/results/MateriaCollector.h"
#include "flow/stage/ScrollableController.h"
#include "flow/stage/ScrollingUVs.h"
#include "flow/tutorial/TutorialController.h"
#include "ui/hud/MateriaCounterView.h"
#include "ui/hud/ShipUIController.h"
#include "ui/loading/LoadingScreen.h"

namespace Korvane {
namespace {

Vec2 PositionOf(const SceneObject& object) { return object.Position(); }
Vec2 PositionOf(const Component& component) { return component.Object().Position(); }

/// The nearest of those that `accepts(candidate, gap)`; among equals, the first.
template <class T, class Filter>
Ref<T> Nearest(const std::vector<Ref<T>>& candidates, Vec2 from, Filter accepts) {
    Ref<T> nearest;
    float least = GameController::AnyDistance;
    for (const Ref<T>& candidate : candidates) {
        if (!candidate) continue;
        const Vec2 gap = PositionOf(*candidate) - from;
        // Squared lengths order the same as lengths: gaps of (3, 4) and (0, 6) give 25 and 36, so
        // the first wins. A candidate that the filter turns down leaves `least` alone, so it
        // cannot hide an acceptable one farther away.
        if (SquaredLength(gap) < least && accepts(*candidate, gap)) {
            least = SquaredLength(gap);
            nearest = candidate;
        }
    }
    return nearest;
}

template <class T>
void EraseFirst(std::vector<Ref<T>>& list, const Ref<T>& entry) {
    // Removes one entry at most and does nothing for an entry that is not listed, as when a unit
    // unregisters after CleanUp has emptied the list.
    if (const auto found = std::find(list.begin(), list.end(), entry); found != list.end()) list.erase(found);
}

}  // namespace

void GameController::Describe(Fields<GameController>& fields) {
    fields.Add("_shipPrefab", &GameController::_shipPrefab);
    fields.Add("_shipFlamePrefab", &GameController::_shipFlamePrefab);
    fields.Add("SpawnPoint", &GameController::SpawnPoint);
    fields.Add("CompollectorPrefab", &GameController::CompollectorPrefab);
    fields.Add("LoseDialogDelay", &GameController::LoseDialogDelay);
}

// Defined here because the header only declares MateriaCollector, and the unique_ptr to it needs
// the complete type to delete it.
GameController::GameController() = default;
GameController::~GameController() = default;

void GameController::OnCreate() {
    BecomeInstance();
    // PlayTime counts from here, not from the moment the ship registers.
    _createdAt = Time::Now();
    SceneController::Load();
    LootController::Load();
    // Now rather than at the first death, so that the debris and explosions are ready before anything dies.
    ShardsController::Instance();
    SignalProvider::OnPlayedDeathSignal().AddListener(this, &GameController::OnPlayerDeath);

    _compollector = Instantiate(CompollectorPrefab)->Get<ComponentsCollector>();
    if (const auto counter = World::FindComponent<MateriaCounterView>()) {
        _materiaCollector = std::make_unique<Core::Gameplay::Collectors::MateriaCollector>(counter);
    }
    _shipUiController = World::FindWithTag(Constants::ShipUiController);
    // Stays hidden until RegisterPlayer has a ship to give it.
    _shipUiController->SetActive(false);
    if (GameManager::Instance()->IsArenaMode()) {
        _arenaController = std::make_shared<ArenaController>();
        // The locator shares the very controller that CleanUp disposes. Outside arena mode the
        // pointer stays null.
        Servicer().ProvideService<ArenaController>(_arenaController);
    }

    MusicPlayer::Instance()->PlayRandomTrack();
}

void GameController::OnStart() {
    EventManager::Instance()->AddListener(EVENT_TYPE::BOSS_ACTIVATED, this);
    // A shortcut for trying the game by hand. Tests and scripts must see the same campaign in every build.
    if (Application::IsDevelopmentBuild() && Application::HasWindow()) {
        Log::Info("DD");
        SaveData::Instance().MarkLevelPassed(Scenes::ActiveName());
    }
    // Left to OnStart because RegisterPlayer relies on the HUD and the SceneController that
    // OnCreate has set up.
    Instantiate(IsFirstLevel() ? _shipFlamePrefab : _shipPrefab, SpawnPoint);
}

void GameController::OnEvent(EVENT_TYPE type, Ref<Component>, const EventParam&) {
    if (type == EVENT_TYPE::BOSS_ACTIVATED) _isBossActive = true;
}

float GameController::PlayTime() const { return Time::Now() - _createdAt; }

void GameController::RegisterPlayer(Ref<Ship> ship) {
    ship->Object().SetPosition(SpawnPoint);
    // Listed before the calls below, which hand out GetShips(), and before the camera routine asks
    // for the local ship.
    PlayersShips.push_back(ship);
    _shipUiController->SetActive(true);
    _shipUiController->Get<ShipUIController>()->SetShip(ship, ShipUIController::Single);

    if (Utils::IsTutorial()) {
        TutorialController::Instance()->Initialize(GetShips());
    } else {
        SceneController::Instance()->StationStartGame(GetShips());
    }
    StartRoutine(GiveCameraItsTarget());
    if (const auto screen = LoadingScreen::Instance()) screen->Hide();
}

void GameController::UnregisterPlayer(Ref<Ship> ship) { EraseFirst(PlayersShips, ship); }

Routine GameController::GiveCameraItsTarget() const {
    while (!CameraController::Instance()) co_await EndOfFrame();
    // Looked up after the wait, not before it, so this is whichever ship is first by then, or null
    // if none is left.
    CameraController::Instance()->SetTarget(GetLocalPlayerShip());
}

void GameController::OnPlayerDeath(Ref<Ship>) {
    // Null entries count as fallen just as dead ships do, so the level goes on while a single
    // listed ship lives. EndLevel ignores repeats, so a death after a victory does not turn it
    // into a defeat.
    if (std::ranges::none_of(PlayersShips, [](Ref<Ship> ship) { return ship && ship->IsAlive(); })) EndLevel(false);
}

void GameController::RegisterUnit(Ref<EnemyBase> unit) {
    // A second entry would outlive UnregisterUnit, which erases only one.
    if (std::find(Units.begin(), Units.end(), unit) != Units.end()) return;
    Units.push_back(unit);
    // A newcomer takes the current pace: after SetGameTimeScale(0.5, 1) it starts at 0.5 rather
    // than waiting for the next change.
    unit->SetTimeScale(_timeScale);
}

void GameController::UnregisterUnit(Ref<EnemyBase> unit) { EraseFirst(Units, unit); }

void GameController::RemvoeTarget(Ref<SceneObject> target) { EraseFirst(PrimaryTargets, target); }

Ref<SceneObject> GameController::GetNearestTargetTransform(Vec2 from, float maxDistance) const {
    // Only height limits the reach, while Nearest ranks by full distance. With a maxDistance of 5,
    // a gap of (20, 3) is in reach and a gap of (0, 6) is not.
    const auto inReach = [&](const SceneObject&, Vec2 gap) { return std::abs(gap.y) < maxDistance; };
    // A decoy in reach wins even when a ship is closer.
    if (const auto decoy = Nearest(PrimaryTargets, from, inReach)) return decoy;
    const auto ship = GetNearestPlayerShip(from, maxDistance);
    return ship ? &ship->Object() : nullptr;
}

Ref<Ship> GameController::GetNearestPlayerShip(Vec2 from, float maxDistance) const {
    // Dead ships stay listed, so they must be filtered out here.
    return Nearest(PlayersShips, from,
                   [&](const Ship& ship, Vec2 gap) { return ship.IsAlive() && std::abs(gap.y) < maxDistance; });
}

Ref<EnemyBase> GameController::GetNearestUnit(Vec2 position, float maxDistance) const {
    // Here the limit is the full distance, and it is exclusive: with a maxDistance of 5, a gap of
    // (3, 4) has a length of exactly 5 and is left out.
    return Nearest(Units, position,
                   [&](const EnemyBase& unit, Vec2 gap) { return unit.IsAlive() && Length(gap) < maxDistance; });
}

void GameController::SetScrollTimeScale(float timeScale, float slowdownDuration) {
    for (const auto& scroller : World::FindComponents<ScrollableController>()) {
        // Slowdown takes the duration first and SetTimeScale below takes it second. Both values
        // are floats, so swapping them would still compile.
        scroller->Slowdown(slowdownDuration, timeScale);
    }
    // Every tagged layer, not the first alone: a sky is several layers deep, and the walls of the foundry scroll at
    // the level's pace with turrets standing on them, so all must slow and stop together.
    for (const auto& layer : World::FindAllWithTag(Tags::SpaceScroll)) {
        if (const auto texture = layer->Get<ScrollingUVs>()) texture->SetTimeScale(timeScale, slowdownDuration);
    }
}

// The duration reaches the scrolling only; units and spawners are given the new scale without it.
// EndLevel calls SetScrollTimeScale directly, so stopping the scroll there leaves `_timeScale` and
// the enemies' pace as they were.
void GameController::SetGameTimeScale(float timeScale, float slowdownDuration) {
    _timeScale = timeScale;
    SetScrollTimeScale(timeScale, slowdownDuration);
    for (const auto& unit : Units) {
        if (unit) unit->SetTimeScale(timeScale);
    }
    for (const auto& spawners : World::FindComponents<SpawnerController>()) spawners->SetTimeScale(timeScale);
}

// Runs again from OnDestroy after ExitGame or BackToLobby has called it, so each step must bear
// repeating.
void GameController::CleanUp() {
    SignalProvider::OnPlayedDeathSignal().RemoveListeners(this);
    Tween::DestroyAll();
    TimerManager::DisposeAll();
    PlayersShips.clear();
    Units.clear();
    if (_arenaController) _arenaController->Dispose();
    if (_materiaCollector) _materiaCollector->Dispose();
}

void GameController::ExitGame() {
    // The clean-up waits along with the scene change, so ships and units stay registered during
    // the delay.
    CallAfter(0.5f, [this] {
        CleanUp();
        GameManager::Instance()->Stop();
        GameManager::Instance()->ServerChangeScene(Constants::MainSceneName);
    });
}

void GameController::BackToLobby(float delay, bool fromMainMenu) {
    // A positive delay comes back here with zero, so CleanUp runs at the end of the wait and not
    // at its start. Zero or less leaves at once.
    if (delay > 0) {
        CallAfter(delay, [this] { BackToLobby(0, false); });
        return;
    }
    CleanUp();
    fromMainMenu ? GameManager::Instance()->ServerReturnToLobby() : LoadRelease();
}

void GameController::LoadRelease() {
    const std::string& level = Scenes::ActiveName();
    const bool videoFollows = GameSettings::ShowVideos && std::ranges::count(GameSettings::VideoLevels, level) > 0;
    // The save decides, not the result of this run. RecordVictory marks the level before the end
    // dialog is asked for, so a first victory already counts.
    if (videoFollows && SaveData::Instance().IsLevelPassed(level)) {
        GameManager::Instance()->LoadVideoScene(Constants::VideoSceneName);
    } else {
        GameManager::Instance()->ServerReturnToLobby();
    }
}

}  // namespace Korvane
