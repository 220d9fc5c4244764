/*
 * Builds small scenes from YAML, lets physics run, and checks contacts, casts, overlaps and
 * motion. Sensor writes each callback down as text, so a test can compare the exact events and
 * their order, and an event too many fails as surely as a missing one. The expected positions and
 * distances follow from the shapes and speeds in the YAML.
 */
#include "engine/physics/Physics.h"

#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Records the contacts that its object hears of, each as a word and the other object's name.
class Sensor : public Component {
public:
    std::vector<std::string> Events;
    bool DiesOnContact = false;

private:
    void OnTriggerEnter(Collider& other) override {
        Events.push_back("enter " + other.Object().Name());
        if (!DiesOnContact) return;
        // Switches the object off and destroys it while physics is still reporting the contact, as
        // a shot that hits does.
        Object().SetActive(false);
        Object().Destroy();
    }
    void OnTriggerExit(Collider& other) override { Events.push_back("exit " + other.Object().Name()); }
    void OnCollisionEnter(const Collision& hit) override { Events.push_back("bump " + hit.Other.Object().Name()); }
};

// A cup that opens upwards: two units wide inside, with its floor at y = -1.
constexpr const char* Cup =
    "PolygonCollider: {Paths: [[[-2, 2], [-1, 2], [-1, -1], [1, -1], [1, 2], [2, 2], [2, -2], [-2, -2]]]}";

class PhysicsTest : public EngineTest {
protected:
    // The Sensor goes on the outermost object of the YAML, which need not be the one with the
    // collider.
    Ref<Sensor> SpawnSensor(const std::string& yaml) { return Spawn(yaml)->Add<Sensor>(); }
};

TEST_F(PhysicsTest, AContactNeedsABodyAndLayersThatMeet) {
    // Everything spawns at the origin and overlaps. NoBody fails to touch because neither side has
    // a Body, and OtherLayer because its layer does not meet Enemy, so only Shot is heard.
    const auto target = SpawnSensor("{layer: Enemy, CircleCollider: {}}");
    Spawn("{name: NoBody, layer: ShipProjectile, CircleCollider: {}}");
    Spawn("{name: OtherLayer, layer: Pickup, Body: {}, CircleCollider: {}}");
    const auto carrier = SpawnSensor("{layer: ShipProjectile, Body: {}, children: [{name: Shot, BoxCollider: {}}]}");
    RunSeconds(0.1f);
    // Moving the carrier takes its child Shot along, which ends the contact.
    carrier->Object().SetPosition({20, 0});
    RunSeconds(0.1f);

    EXPECT_THAT(target->Events, ElementsAre("enter Shot", "exit Shot"));
    EXPECT_EQ(carrier->Events.size(), 2) << "the body's object hears of its children's contacts";
}

TEST_F(PhysicsTest, FastShotsNeverSkipThinTargetsAndMayDieOnThem) {
    std::vector<Ref<Sensor>> plates;
    for (int i = 0; i < 20; ++i) {
        // Three apart with plates 2 wide, so each shot can meet only its own plate.
        const Vec2 at{i * 3, 0};
        // At 150 units a second a shot crosses 0.02 in about 0.00013 seconds, far less than a
        // frame, so checking positions once a step would miss it.
        plates.push_back(SpawnSensor("{layer: Enemy, BoxCollider: {Size: [2, 0.02]}}"));
        plates.back()->Object().SetPosition(at);
        const auto shot =
            SpawnSensor(fmt::format("{{name: Shot, layer: ShipProjectile, Body: {{Velocity: [0, 150]}}, {}}}",
                                    i % 2 ? "CircleCollider: {Radius: 0.05}" : "BoxCollider: {Size: 0.1}"));
        // The starting distance grows from 10 to 12.85 by 0.15, so the shots reach their plates at
        // different moments within a step.
        shot->Object().SetPosition(at - Vec2{0, 10 + i * 0.15f});
        shot->DiesOnContact = true;
    }
    RunSeconds(0.5f);
    // No exit follows, even though the shot was switched off during the contact.
    for (const auto& plate : plates) EXPECT_THAT(plate->Events, ElementsAre("enter Shot"));
    // Only the plates are left, so every shot hit and was destroyed.
    EXPECT_EQ(World::ObjectCount(), 20);
}

TEST_F(PhysicsTest, CastsAndOverlapsFollowConcaveOutlinesAtOnce) {
    const auto parent = Spawn(fmt::format("{{children: [{{layer: Enemy, {}}}]}}", Cup));
    Spawn("{layer: Asteroid, position: [10, -6], CircleCollider: {Radius: 1}}");
    // The parent moves after its child was made and no frame runs before the queries, so they must
    // see the new place by themselves.
    parent->SetPosition({10, 0});
    const LayerMask enemies = Layers::Mask({"Enemy"});

    // The middle of the cup is hollow, while x = 11.5 lies in its right wall, which runs from 11
    // to 12.
    EXPECT_FALSE(Physics::OverlapPoint({10, 0}, enemies));
    EXPECT_TRUE(Physics::OverlapPoint({11.5f, 0}, enemies));
    EXPECT_THAT(Physics::OverlapCircle({10, 1}, 0.9f, enemies), IsEmpty());

    // The direction has a length of 3, yet distances come out in world units: the asteroid's top
    // is at -6 + 1 = -5, which is 15 below the start.
    const auto hits = Physics::RaycastAll({10, 10}, {0, -3}, Physics::Unlimited, LayerMask::All());
    ASSERT_EQ(hits.size(), 2);
    EXPECT_NEAR(hits[0].Point.y, -1, 0.01f);
    EXPECT_NEAR(hits[0].Normal.y, 1, 0.01f);
    EXPECT_NEAR(hits[1].Distance, 15, 0.01f);
    // The floor is 11 away, just beyond this reach of 10.
    EXPECT_FALSE(Physics::Raycast({10, 10}, {0, -1}, 10, enemies));
    // The circle rests on the two inner corners of the rim, each 1 to the side at y = 2. Its
    // centre is then sqrt(1.25² - 1²) = 0.75 above them, at 2.75, which is 7.25 below the start.
    EXPECT_NEAR(Physics::CircleCast({10, 10}, 1.25f, {0, -1}, 20, enemies)->Distance, 7.25f, 0.01f)
        << "too wide to go in";
}

TEST_F(PhysicsTest, ASpritesOutlineIsTheDefaultPolygon) {
    const auto ship = Spawn("{SpriteRenderer: {Sprite: Ship/Hull}, PolygonCollider: {}}");
    const Rect bounds = ship->Get<Collider>()->Bounds();
    EXPECT_TRUE(Physics::OverlapPoint({0, 0}, LayerMask::All()));
    // Just inside the corner of the bounds. A plain box around the sprite would cover this point,
    // but its outline does not.
    EXPECT_FALSE(Physics::OverlapPoint(bounds.Max - 0.1f, LayerMask::All())) << "beside the nose";
}

TEST_F(PhysicsTest, AWallStopsASolidBodyAndLetsItSlide) {
    Spawn("{name: Wall, layer: Wall, position: [6, 0], BoxCollider: {Size: [2, 400], IsTrigger: false}}");
    const auto ship = SpawnSensor(
        "{layer: Ship, Body: {Velocity: [200, 10], FreezeRotation: true}, CircleCollider: {Radius: 1, IsTrigger: "
        "false}}");
    RunSeconds(1);
    // The wall's near face is at 6 - 1 = 5, and the circle's radius of 1 keeps the centre at 4.
    EXPECT_NEAR(ship->Object().Position().x, 4, 0.1f);
    // The speed along the wall is kept, 10 units in the second.
    EXPECT_NEAR(ship->Object().Position().y, 10, 0.3f);
    // One bump for the whole slide, not one for each step of it.
    EXPECT_THAT(ship->Events, ElementsAre("bump Wall"));
}

TEST_F(PhysicsTest, BodiesAreDrawnMovingEvenlyInSlowMotion) {
    const auto body = Spawn("{Body: {Velocity: [30, 0]}, children: [{name: Rider}]}");
    Time::SetScale(0.2f);
    RunSeconds(0.5f);
    for (int frame = 0; frame < 20; ++frame) {
        // Read from the child, so the smoothing must reach what hangs on the body too.
        const float before = body->Child(0).DrawMatrix().Origin.x;
        RunFrames();
        // 30 units a second at a scale of 0.2 is 6, or 0.1 in a sixtieth of a second. A body drawn
        // only where physics last put it would stand still in some frames and jump in others.
        EXPECT_NEAR(body->Child(0).DrawMatrix().Origin.x - before, 0.1f, 1e-3f);
    }
}

}  // namespace
}  // namespace Engine
