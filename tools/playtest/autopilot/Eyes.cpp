/*
 * Turns the colliders and charging guns within the view into a glance of hazards, targets and
 * pickups. Look sorts each collider by layer, holds small shots back until only the most pressing
 * remain, then adds the lines along which guns are about to fire or are firing. Velocities come
 * from comparing positions with those remembered from the previous look, so a thing seen for the
 * first time seems to stand still. CarriedOnTo then moves a finished glance along those
 * velocities.
 */
#include "playtest/autopilot/Eyes.h"

#include "combat/fields/AttractorField.h"
#include "combat/guns/Charger.h"
#include "combat/guns/GunBase.h"
#include "combat/health/PlayableElement.h"
#include "combat/loot/LootComponent.h"
#include "combat/projectiles/ProjectileAspects.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"

namespace Playtest {

using namespace Korvane;

namespace {

// Limits only small shots. Large projectiles, beams and bodies go straight into the glance and
// take up none of these places.
constexpr std::size_t ShotsFollowed = 5;
/// The most by which a course is misjudged, in degrees, and a speed, as a share.
constexpr float CourseError = 7;
constexpr float SpeedError = 0.15f;

constexpr float RamHarm = 2.5f;
constexpr float BeamHarm = 3;
constexpr float BlackHoleHarm = 12;
/// A player keeps clear of the whole whirl, not only of the core that kills.
constexpr float BlackHoleBerth = 1.8f;
constexpr float BeamRadius = 0.6f;
constexpr float BeamLength = 50;
/// An outline narrower than this is taken for a disc.
constexpr float SmallOutline = 3;
/// What seems faster than this has jumped.
constexpr float FastestFollowed = 60;

// The mean of half the width and half the height: a box of 4 by 2 gives 1.5.
float MeanRadius(const Rect& bounds) { return (bounds.Width() + bounds.Height()) / 4; }

/// A rod along the piece's longest diagonal, as thick as the piece.
Hazard RodThrough(Polygon corners, const Affine& matrix) {
    // The corners were passed by value, so the shape's own piece stays as it was. At least one
    // corner is needed, since the rod starts from the first.
    for (Vec2& corner : corners) corner = matrix.Point(corner);
    Hazard rod{corners.front(), corners.front()};
    for (const Vec2 a : corners) {
        for (const Vec2 b : corners) {
            if (SquaredLength(a - b) > SquaredLength(rod.From - rod.To)) rod = {a, b};
        }
    }
    const Vec2 along = Normalized(rod.To - rod.From);
    // With a line of length 1, the cross product is the corner's distance from the diagonal, so
    // the widest corner sets the radius.
    for (const Vec2 corner : corners) rod.Radius = std::max(rod.Radius, std::abs(Cross(along, corner - rod.From)));
    // A hazard reaches its radius beyond both ends, so the ends are drawn in to limit the
    // overshoot. A box of 4 by 2 has a diagonal of 4.47 and a radius of 1.79; each end moves in by
    // 0.89, leaving a line of 2.68.
    rod.From += along * (rod.Radius / 2);
    rod.To -= along * (rod.Radius / 2);
    return rod;
}

void AddOutline(const PlacedShape& shape, Vec2 velocity, float harm, std::vector<Hazard>& hazards) {
    const Rect& bounds = shape.Bounds;
    // Without pieces, or when small, the whole outline is one disc. Otherwise each piece gets its
    // own rod, so the gaps between pieces stay open to fly through.
    if (!shape.Pieces || std::max(bounds.Width(), bounds.Height()) < SmallOutline) {
        hazards.push_back({bounds.Center(), bounds.Center(), MeanRadius(bounds), velocity, harm});
        return;
    }
    for (const Polygon& piece : *shape.Pieces) {
        Hazard& rod = hazards.emplace_back(RodThrough(piece, shape.Matrix));
        rod.Velocity = velocity;
        rod.Harm = harm;
    }
}

/// A beam or a rail shot, which cannot be dodged once it is fired.
bool StrikesAtOnce(const ProjectileData& entry) {
    constexpr float fastestDodged = 25;
    // The missing prefab is tested first because the last test reads through it.
    return !entry.Prefab || entry.Speed == 0 || entry.Speed > fastestDodged ||
           entry.Prefab->Root().Get<FirstHitTranslateOnSpawn>();
}

/// The same thing is always misjudged in the same way.
Vec2 Misjudged(Vec2 velocity, const SceneObject& object) {
    // The sine of the object's number gives a repeatable error between -1 and 1, and the two salts
    // keep course and speed errors apart. A speed of 10 is seen as something from 8.5 to 11.5.
    const auto error = [&](float salt) { return std::sin(static_cast<float>(object.Id() % 10007) * salt); };
    return Rotated(velocity, CourseError * error(12.9f)) * (1 + SpeedError * error(78.2f));
}

bool IsOn(const SceneObject& object, std::string_view layer) { return object.Layer() == Layers::Named(layer); }

// Expects only the layers that Look lets through: whatever passes the earlier branches is treated
// as a body that can be rammed. Such a body is noted as a hazard even when it is also a target.
void NoteOutline(const Collider& collider, Vec2 velocity, Glance& glance, std::vector<Hazard>& shots) {
    const SceneObject& object = collider.Object();
    const PlacedShape shape = collider.Placed();
    const auto mark = [&](float worth) {
        return Mark{shape.Bounds.Center(), velocity, MeanRadius(shape.Bounds), worth};
    };

    if (IsOn(object, "Pickup")) return glance.Pickups.push_back(mark(object.Get<LootComponent>() ? 3 : 1));
    if (IsOn(object, "EnemyHazard") && object.Get<BlackHole>()) {
        glance.Hazards.push_back(
            {shape.Bounds.Center(), shape.Bounds.Center(), BlackHoleBerth, velocity, BlackHoleHarm});
        return;
    }
    if (IsOn(object, "EnemyHazard")) return AddOutline(shape, velocity, BeamHarm, glance.Hazards);
    if (IsOn(object, "EnemyProjectile") || IsOn(object, "EnemyMissile")) {
        // Measured along the diagonal, unlike the test in AddOutline. A shot of 2.5 by 2.5 has a
        // diagonal of 3.54, so it counts as large and harmful, yet is still drawn as a disc.
        const bool isSmall = Length(shape.Bounds.Size()) < SmallOutline;
        return AddOutline(shape, Misjudged(velocity, object), isSmall ? 1 : BeamHarm, isSmall ? shots : glance.Hazards);
    }
    AddOutline(shape, Misjudged(velocity, object), RamHarm, glance.Hazards);

    // What is immune does not flash when it is hit, and a player soon stops trying.
    const auto element = object.Get<PlayableElement>();
    if (!element || element->ImmuneToDamage || element->IsIngoreDamage(Layers::Named("ShipProjectile"))) return;
    glance.Targets.push_back(mark(IsOn(object, "Asteroid") ? 0.3f : 1));
}

/// Keeps those that are about to be nearest.
void KeepMostPressing(std::vector<Hazard>& shots, Vec2 focus) {
    // Besides saving work, this keeps the iterator below from running past the end.
    if (shots.size() <= ShotsFollowed) return;
    const auto distanceSoon = [&](const Hazard& shot) { return Distance(shot.From + shot.Velocity * 0.4f, focus); };
    std::ranges::partial_sort(shots, shots.begin() + ShotsFollowed, {}, distanceSoon);
    shots.resize(ShotsFollowed);
}

}  // namespace

Glance Glance::CarriedOnTo(float time) const {
    const float seconds = time - Time;
    Glance later = *this;
    later.Time = time;
    for (Hazard& hazard : later.Hazards) {
        hazard.From += hazard.Velocity * seconds;
        hazard.To += hazard.Velocity * seconds;
        // May fall below zero, which the Judge reads as already hurting.
        hazard.Delay -= seconds;
    }
    for (Mark& target : later.Targets) target.Position += target.Velocity * seconds;
    for (Mark& pickup : later.Pickups) pickup.Position += pickup.Velocity * seconds;
    return later;
}

Glance Eyes::Look(const Rect& view, Vec2 focus) {
    // What was seen last time becomes the past and the present starts empty, so anything missing
    // from one look is forgotten and starts again with no velocity.
    _before = std::exchange(_now, {});
    Glance glance;
    glance.Time = Time::Now();

    std::vector<Hazard> shots;
    const LayerMask ofInterest =
        Layers::Mask({"Enemy", "EnemyProjectile", "EnemyMissile", "EnemyHazard", "Asteroid", "Pickup"});
    for (const Collider* collider : PhysicsWorld::Current().Colliders()) {
        const SceneObject& object = collider->Object();
        if (!ofInterest.Contains(object.Layer()) || !collider->Bounds().Overlaps(view)) continue;
        // Follow reads only the previous look and writes only this one, so several colliders on
        // one object all get the same velocity.
        NoteOutline(*collider, Follow({object.Id(), false}, object.DrawMatrix().Origin, glance.Time), glance, shots);
    }
    KeepMostPressing(shots, focus);
    glance.Hazards.insert(glance.Hazards.end(), shots.begin(), shots.end());
    for (const auto& charger : World::FindComponents<Charger>()) NoteLinesOfFire(*charger, view, glance);
    return glance;
}

Vec2 Eyes::Follow(Memories::key_type thing, Vec2 position, float time) {
    const auto known = _before.find(thing);
    _now[thing] = {position, time, known == _before.end() ? 0 : known->second.BurnsUntil};
    // Two looks at the same game time would otherwise divide by zero.
    if (known == _before.end() || known->second.Time >= time) return {0, 0};
    const Vec2 velocity = (position - known->second.Position) / (time - known->second.Time);
    return Length(velocity) < FastestFollowed ? velocity : Vec2{0, 0};
}

void Eyes::NoteLinesOfFire(const Charger& charger, const Rect& view, Glance& glance) {
    const SceneObject& object = charger.Object();
    const auto gun = object.Get<GunBase>();
    const bool isFriendly = Layers::Mask({"Ship", "Drone"}).Contains(object.Layer());
    if (!gun || isFriendly || !view.Contains(object.Position())) return;

    const Memories::key_type muzzle{object.Id(), true};
    const Vec2 velocity = Follow(muzzle, object.Position(), glance.Time);
    float delay = 0;
    if (charger.Timer && charger.Timer->IsRunning()) {
        // A charge of 2 s that is a quarter done leaves a delay of 1.5 s.
        delay = charger.ChargeDuration * (1 - charger.Timer->Progress());
        const float burning = std::max(charger.ActiveDuration, gun->ShootDuration - charger.ChargeDuration);
        // Remembered so that the line stays a hazard after the timer stops, for as long as the
        // beam may burn. Follow carries it from look to look; a gun that leaves the view loses it.
        _now[muzzle].BurnsUntil = glance.Time + delay + burning;
    }
    if (glance.Time > _now[muzzle].BurnsUntil) return;

    for (const ProjectileData& entry : gun->Projectiles) {
        // Slower shots are left out, since they can be seen and dodged as colliders once fired.
        if (!StrikesAtOnce(entry)) continue;
        const Vec2 from = entry.GetWorldSpawn(object, false);
        const Vec2 to = from + entry.GetWorldDirection(object, false) * BeamLength;
        glance.Hazards.push_back({from, to, BeamRadius, velocity, BeamHarm, delay});
    }
}

}  // namespace Playtest
