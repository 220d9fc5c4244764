/*
 * Plays the storm with the game's own level, enemies and shots, and prints its figures, beside
 * those of the Box2D world if wanted. StormCommand hands one plan to StormTheGame and StormBox2D.
 * GameStorm enters the level, waits for the ship and fills the field; each frame of Run then moves
 * the enemies, steps the driver and replaces the shots that are gone. Hits reach the tally through
 * a signal on each shot, and both the hits and the time are taken after a warm-up.
 */
#include <fmt/format.h>

#include "bench/Measures.h"
#include "bench/StormField.h"
#include "combat/enemies/EnemyBase.h"
#include "combat/projectiles/ProjectileBase.h"
#include "combat/ship/Ship.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Template.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "flow/game/GameManager.h"
#include "flow/level/GameController.h"
#include "playtest/LevelShortcut.h"

namespace Bench {

using namespace Engine;
using namespace Korvane;

namespace {

constexpr const char* SceneName = "Level 900";

/// The storm's pieces: the game's classes, with the sprites of real ones, and the sizes of the storm.
void ProvideContent() {
    // The boxes lie as in the Box2D world: 22.2 is half the height, 19.2, plus half a box's 6, and
    // 13.8 is 10.8 + 3. These numbers and the radii below repeat those of StormPlan as text, so a
    // change there must be made here too, or the two runs no longer play the same storm.
    ContentFiles::Provide("Scenes/" + std::string(SceneName) + Template::Extension, R"(
from: Levels/Base
children:
  - {name: Far Ahead, from: Levels/Unfinished}
  - {name: ScrollableBackground, children: []}
  # Hugging the field, so that a shot that leaves it dies at once.
  - name: Storm Borders
    layer: Border
    Body: {IsKinematic: true}
    children:
      - {name: Up, tag: DestructionBorders, position: [0, 22.2], BoxCollider: {Size: [34, 6]}}
      - {name: Down, tag: DestructionBorders, position: [0, -22.2], BoxCollider: {Size: [34, 6]}}
      - {name: Left, tag: DestructionBorders, position: [-13.8, 0], BoxCollider: {Size: [6, 50]}}
      - {name: Right, tag: DestructionBorders, position: [13.8, 0], BoxCollider: {Size: [6, 50]}}
)");
    ContentFiles::Provide("Bench/Enemy" + std::string(Template::Extension), R"(
from: Enemies/Base/Unit
SpriteRenderer: {Sprite: Enemies/Race1/Bomber}
CircleCollider: {Radius: 0.8}
EnemyBase: {ImmuneToDamage: true, SurvivesRam: true, DamageOnPlayerContact: 0}
)");
    // The `~` is YAML's null: a dying shot is given no sparkle, which the Box2D world has no match
    // for.
    ContentFiles::Provide("Bench/PlayerShot" + std::string(Template::Extension), R"(
from: Shots/Player/Base
SpriteRenderer: {Sprite: Shots/Player/Bolt1}
CircleCollider: {Radius: 0.15}
ProjectileBase: {DestructionSparkle: ~}
)");
    ContentFiles::Provide("Bench/EnemyShot" + std::string(Template::Extension), R"(
from: Shots/Enemy/Orb
CircleCollider: {Radius: 0.15}
ProjectileBase: {DestructionSparkle: ~}
)");
}

/// Counts the shots that died on something, not at the border.
class Tally : public Tracked {
public:
    void Count() { ++Hits; }
    long Hits = 0;
};

class GameStorm {
public:
    GameStorm(Playtest::Driver& driver, const StormPlan& plan) : _driver(driver) {
        // This has to come first: the templates required below are provided in it, and Place
        // counts from the centre that it finds.
        EnterLevel();
        const auto enemy = Assets::Require<Template>("Bench/Enemy");
        for (int i = 0; i < StormPlan::Enemies; ++i)
            _enemies.push_back(Instantiate(enemy, Place(_field.EnemyAt(i, 0))));
        _shotTemplates = {Assets::Require<Template>("Bench/PlayerShot"), Assets::Require<Template>("Bench/EnemyShot")};
        _shots.resize(static_cast<std::size_t>(plan.Shots));
        Refill();
    }

    /// Runs frames, and tells how long they took in all, in milliseconds.
    double Run(int frames) {
        const auto start = Clock::now();
        for (int i = 0; i < frames; ++i) {
            // The game's clock has been running while the level came in, so the enemies, set out
            // as at 0, jump to their drift on the first frame. The warm-up takes that in before
            // anything is timed.
            const float seconds = Time::Now();
            for (std::size_t e = 0; e < _enemies.size(); ++e) {
                // An enemy that is gone is skipped and not replaced.
                if (_enemies[e]) _enemies[e]->SetPosition(Place(_field.EnemyAt(static_cast<int>(e), seconds)));
            }
            _driver.Step();
            // Refilling is part of the timed work here, as it is in the Box2D run.
            Refill();
        }
        return MillisecondsSince(start);
    }

    long Hits() const { return _tally.Hits; }

private:
    void EnterLevel() {
        ProvideContent();
        Playtest::EnterModeOf(SceneName);
        // Without a finger on the screen the game would run in slow motion.
        GameManager::Instance()->TimeScaleOnFingerUp = 1;
        Scenes::Load(SceneName);
        _driver.Await(
            [] {
                // Tested in this order because the controller, and then its ship, may not be there
                // yet while the scene loads. The wait ends once the ship is there and its opening
                // move is over.
                return GameController::Existing() && GameController::Existing()->GetLocalPlayerShip() &&
                       !GameManager::Instance()->IsShipMovedOnStart();
            },
            "the ship to fly in", 30);
        // Read once, after the wait. Each place is an offset from this point, so the field stays
        // where it is even if the view moves later.
        _centre = Camera::Main()->View().Center();

        // The ship sits in the middle of the storm, takes no harm and holds its fire.
        const auto ship = GameController::Existing()->GetLocalPlayerShip();
        ship->ImmuneToDamage = true;
        ship->SetDontFire(true);
        ship->StopFireAll();
        // Matches the ship at {0, 0} in the Box2D world. Run doesn't place it again.
        ship->Object().SetPosition(_centre);
    }

    Vec2 Place(Vec2 fromCentre) const { return _centre + fromCentre; }

    void Refill() {
        for (std::size_t i = 0; i < _shots.size(); ++i) {
            // Nothing here clears a slot: the refill relies on a Ref testing false once its shot
            // is gone. At the start all are empty, so the first call makes every shot.
            if (_shots[i]) continue;
            // Even slots take template 0, the player's, and odd ones template 1, the enemies'.
            // VelocityOf splits them the same way, so slot 3 gets an enemy shot with velocity (0,
            // -20) and direction (0, -1).
            const int side = static_cast<int>(i % 2);
            const auto shot = Instantiate(_shotTemplates[side], Place(_field.AnyPoint()))->Get<ProjectileBase>();
            const Vec2 velocity = StormField::VelocityOf(static_cast<int>(i));
            shot->Initialize(1, glm::normalize(velocity), velocity, StormPlan::ShotSpeed);
            // Each shot is a new object with a signal of its own, so the tally has to be added
            // every time.
            shot->OnKillSignal.AddListener(&_tally, &Tally::Count);
            _shots[i] = shot;
        }
    }

    Playtest::Driver& _driver;
    StormField _field;
    Vec2 _centre{0, 0};
    std::vector<Ref<SceneObject>> _enemies;
    std::array<Ref<Template>, 2> _shotTemplates;
    std::vector<Ref<ProjectileBase>> _shots;
    Tally _tally;
};

}  // namespace

StormFigures StormTheGame(Playtest::Driver& driver, const StormPlan& plan) {
    GameStorm storm(driver, plan);
    storm.Run(StormPlan::WarmUpFrames);
    const long hitsBefore = storm.Hits();
    const double milliseconds = storm.Run(StormPlan::TimedFrames);
    // Had the level given way to another scene, the frames would have timed something other than
    // the storm, so the figures are dropped and the run fails.
    if (Scenes::ActiveName() != SceneName) throw Playtest::Failure("the storm's level ended before its time");
    return {.HitsPerFrame = static_cast<double>(storm.Hits() - hitsBefore) / StormPlan::TimedFrames,
            .MillisecondsPerFrame = milliseconds / StormPlan::TimedFrames};
}

std::string StormCommand(Playtest::Driver& driver, int shots, bool gameOnly) {
    // StormField draws from its own fixed seed, so both runs start from the same layout, whatever
    // --seed says.
    const StormPlan plan{.Shots = shots};
    const StormFigures game = StormTheGame(driver, plan);
    PrintFigure("hits_per_frame", game.HitsPerFrame);
    if (!gameOnly) {
        const StormFigures box2d = StormBox2D(plan);
        PrintFigure("box2d_hits_per_frame", box2d.HitsPerFrame);
        PrintFigure("box2d_ms_per_frame", box2d.MillisecondsPerFrame);
    }
    // Only the game's time is returned, for the caller to print last; the other figures are out by
    // now.
    return fmt::format("ms_per_frame {:.3f}", game.MillisecondsPerFrame);
}

}  // namespace Bench
