/*
 * Plays the storm in a bare Box2D world and returns its hits and milliseconds per frame. Each
 * frame, WorldStorm puts the enemies in place, steps the world when enough time has gathered and
 * then replaces the shots that died. The Referee only notes dead shots, because Box2D locks its
 * world during a step and no body may be destroyed from a callback; Refill does that afterwards. A
 * shot's slot in _shots, its flag in IsDead and the number in its fixture must go on naming the
 * same shot.
 */
#include <box2d/box2d.h>

#include "bench/Measures.h"
#include "bench/StormField.h"

namespace Bench {

using namespace Engine;

namespace {

constexpr float PhysicsStep = 0.02f;
constexpr float FrameSeconds = 1.f / 60;

// One bit each, so that masks can join them. Two fixtures meet only if each one's category is in
// the other's mask, which is why both sides of a pair are set; shots never meet shots.
enum Category : std::uint16_t { Enemy = 1, Ship = 2, PlayerShot = 4, EnemyShot = 8, Border = 16 };

/// Marks the shots that touched something. A shot's fixture holds its number plus one; everything else holds 0.
class Referee : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        // Either fixture may be the shot, so both are tried; the one numbered 0 drops out in Note.
        Note(*contact->GetFixtureA(), *contact->GetFixtureB());
        Note(*contact->GetFixtureB(), *contact->GetFixtureA());
    }

    std::vector<std::size_t> Dead;
    std::vector<bool> IsDead;
    long Hits = 0;

private:
    void Note(b2Fixture& shot, const b2Fixture& other) {
        const std::uintptr_t number = shot.GetUserData().pointer;
        // The 0 has to be tested first, since number - 1 would wrap around. A shot may touch
        // several things before Refill runs; only its first contact counts, which also keeps it
        // from being listed, and its body destroyed, twice.
        if (number == 0 || IsDead[number - 1]) return;
        IsDead[number - 1] = true;
        Dead.push_back(number - 1);
        if ((other.GetFilterData().categoryBits & Border) == 0) ++Hits;
    }
};

class WorldStorm {
public:
    explicit WorldStorm(const StormPlan& plan) {
        _world.SetContactListener(&_referee);
        for (int i = 0; i < StormPlan::Enemies; ++i) {
            // Box2D makes contacts only where at least one body is dynamic. The shots are, so
            // enemies and ship can be kinematic and stay unmoved by the step.
            _enemies.push_back(
                AddCircle(b2_kinematicBody, _field.EnemyAt(i, 0), StormPlan::EnemyRadius, Enemy, PlayerShot, 0));
        }
        AddCircle(b2_kinematicBody, {0, 0}, StormPlan::ShipRadius, Ship, EnemyShot, 0);
        AddBorders();
        _shots.resize(static_cast<std::size_t>(plan.Shots));
        _referee.IsDead.resize(_shots.size());
        Refill();
    }

    double Run(int frames) {
        const auto start = Clock::now();
        for (int i = 0; i < frames; ++i) {
            _seconds += FrameSeconds;
            for (std::size_t e = 0; e < _enemies.size(); ++e) {
                const Vec2 place = _field.EnemyAt(static_cast<int>(e), _seconds);
                _enemies[e]->SetTransform({place.x, place.y}, 0);
            }
            // The game's own pace: a step for each 0.02 s of time.
            for (_unstepped += FrameSeconds; _unstepped >= PhysicsStep; _unstepped -= PhysicsStep) {
                // At 1/60 s a frame makes one step or none: the first leaves 0.0167 s over, the
                // second has 0.0333, steps once and keeps 0.0133. That comes to about five steps
                // in six frames.
                _world.Step(PhysicsStep, 8, 3);
            }
            Refill();
        }
        return MillisecondsSince(start);
    }

    long Hits() const { return _referee.Hits; }

private:
    b2Body* AddCircle(b2BodyType type, Vec2 place, float radius, std::uint16_t category, std::uint16_t meets,
                      std::uintptr_t data) {
        b2BodyDef body;
        body.type = type;
        body.position = {place.x, place.y};
        b2Body* made = _world.CreateBody(&body);
        b2CircleShape circle;
        circle.m_radius = radius;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        // Sensors report contacts but push nothing, so shots and enemies keep their courses.
        fixture.isSensor = true;
        fixture.filter.categoryBits = category;
        fixture.filter.maskBits = meets;
        fixture.userData.pointer = data;
        made->CreateFixture(&fixture);
        return made;
    }

    /// As in the game: thick boxes just outside the field.
    void AddBorders() {
        b2BodyDef body;
        b2Body* borders = _world.CreateBody(&body);
        // Half the field plus half a box's thickness of 6: 19.2 + 3 = 22.2 puts the upper box's
        // inner edge exactly at 19.2. A shot moves 0.4 a step, so it can't skip a box.
        const float upDown = StormPlan::Height / 2 + 3, leftRight = StormPlan::Width / 2 + 3;
        for (auto [centre, size] : {std::pair{Vec2{0, upDown}, Vec2{34, 6}},
                                    {Vec2{0, -upDown}, Vec2{34, 6}},
                                    {Vec2{-leftRight, 0}, Vec2{6, 50}},
                                    {Vec2{leftRight, 0}, Vec2{6, 50}}}) {
            b2PolygonShape box;
            // SetAsBox takes half the width and height.
            box.SetAsBox(size.x / 2, size.y / 2, {centre.x, centre.y}, 0);
            b2FixtureDef fixture;
            fixture.shape = &box;
            fixture.isSensor = true;
            fixture.filter.categoryBits = Border;
            fixture.filter.maskBits = PlayerShot | EnemyShot;
            borders->CreateFixture(&fixture);
        }
    }

    void Refill() {
        for (const std::size_t shot : _referee.Dead) {
            // Destroying the body takes its fixture and contacts along. The slot is left null for
            // the loop below, which fills all of them on the first call, when none has a body yet.
            _world.DestroyBody(std::exchange(_shots[shot], nullptr));
            _referee.IsDead[shot] = false;
        }
        _referee.Dead.clear();
        for (std::size_t i = 0; i < _shots.size(); ++i) {
            if (_shots[i]) continue;
            const bool isPlayers = i % 2 == 0;
            _shots[i] = AddCircle(b2_dynamicBody, _field.AnyPoint(), StormPlan::ShotRadius,
                                  isPlayers ? PlayerShot : EnemyShot, (isPlayers ? Enemy : Ship) | Border, i + 1);
            const Vec2 velocity = StormField::VelocityOf(static_cast<int>(i));
            _shots[i]->SetLinearVelocity({velocity.x, velocity.y});
        }
    }

    // Without gravity the shots keep the velocity that Refill gives them.
    b2World _world{{0, 0}};
    Referee _referee;
    StormField _field;
    // Time carries on from one Run to the next, so the timed frames take up the drift where the
    // warm-up left it.
    float _seconds = 0;
    float _unstepped = 0;
    std::vector<b2Body*> _enemies;
    std::vector<b2Body*> _shots;
};

}  // namespace

StormFigures StormBox2D(const StormPlan& plan) {
    WorldStorm storm(plan);
    storm.Run(StormPlan::WarmUpFrames);
    // Hits of the warm-up are taken off: 100 before and 1000 after make 900 over 600 frames, or
    // 1.5 per frame.
    const long hitsBefore = storm.Hits();
    const double milliseconds = storm.Run(StormPlan::TimedFrames);
    return {.HitsPerFrame = static_cast<double>(storm.Hits() - hitsBefore) / StormPlan::TimedFrames,
            .MillisecondsPerFrame = milliseconds / StormPlan::TimedFrames};
}

}  // namespace Bench
