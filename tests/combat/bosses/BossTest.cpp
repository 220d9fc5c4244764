/*
 * Puts bosses into levels that hold nothing else and checks how their parts, shields, guns and
 * deaths play out. Meet writes a scene around a fight, waits for the boss to wake and attaches a
 * counter of boss deaths, while MeetPlain builds a boss from three plain parts for tests that need
 * exact numbers. The parameterised tests take each campaign fight through random kills and then
 * through a battle with an autopiloted ship. The others pin down single rules, moving time on by
 * seconds, by frames or until a condition holds.
 */
#include <algorithm>

#include "combat/beams/ElectroCurve.h"
#include "combat/bosses/AttackPattern.h"
#include "combat/bosses/Boss1_1.h"
#include "combat/bosses/Boss3_3.h"
#include "combat/bosses/Boss4_3.h"
#include "combat/debris/ShardsController.h"
#include "combat/guns/GunBase.h"
#include "core/events/EventManager.h"
#include "core/settings/UserSettings.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "flow/results/EndLevelCheckStrategy.h"
#include "playtest/Outfit.h"
#include "support/LevelTest.h"
#include "ui/hud/BossHpBarView.h"

namespace Korvane {
namespace {

constexpr float Overkill = 1e6f;

class DeathCounter : public Component, public IListener {
public:
    void OnEvent(EVENT_TYPE, Ref<Component> sender, const EventParam&) override {
        // The cast gives an empty reference for a sender that is no boss, which adds 0.
        Bosses += bool(sender.As<BossBase>());
    }
    int Bosses = 0;
};

class BossTest : public LevelTest {
protected:
    /// Enters a level that has nothing but that fight, and returns when the boss wakes. The ship is out of it.
    Ref<BossBase> Meet(const std::string& fight) {
        EnterFight(fight);
        PlayerShip()->Object().SetActive(false);
        const auto boss = World::FindComponent<BossBase>();
        // An ASSERT would not compile here, since it returns without a value and this method has
        // to return the boss.
        EXPECT_TRUE(RunUntil([&] { return boss->IsActive; }, 10));
        // Each fight gets a new counter, so BossDeaths() speaks for the latest one alone.
        _deaths = SceneObject::Create("Deaths")->Add<DeathCounter>();
        EventManager::Instance()->AddListener(EVENT_TYPE::ENEMY_DIED, _deaths.Get());
        return boss;
    }

    void EnterFight(const std::string& fight) {
        // A new level name for each fight, from Level 100 up, keeps a second fight in the same
        // test from reusing the scene of the first.
        const std::string scene = fmt::format("Level {}", 100 + _levels++);
        Provide("Scenes/" + scene, fmt::format(R"(
from: Levels/Base
children: [{{name: ScrollableBackground, children: [{{name: Fight, from: {}, position: [0, 29]}}]}}])",
                                               fight));
        EnterLevel(scene);
    }

    /// A boss of the given fields over parts A to C, with 100 health each.
    Ref<BossBase> MeetPlain(const std::string& component, const std::string& children = "") {
        // Read before EnterFight raises the number, so the path also changes from fight to fight.
        const std::string path = fmt::format("Test/Fight{}", _levels);
        Provide("Test/Part",
                "{from: Bosses/Base/Part, BackgroundEnemy: {MaxHealth: 100}, BossPart: {DependsOnGroup: []}}");
        Provide("Test/Parts", R"(
from: Bosses/Base/Body
BossBase: {PartsPrespawned: [A, B, C]}
children: [{name: A, from: Test/Part}, {name: B, from: Test/Part}, {name: C, from: Test/Part}])");
        // Children are matched by name: an entry for B alters the part that Test/Parts already
        // has, while a new name such as Guard adds an object.
        Provide(path,
                fmt::format("children: [{{name: Boss, from: Test/Parts, {}, children: [{}]}}]", component, children));
        return Meet(path);
    }

    template <class T = EnemyBase>
    static Ref<T> Child(Ref<BossBase> boss, const std::string& path) {
        // A path that is not there gives null, so tests can also use this to see that a part is
        // gone.
        const auto object = boss->Object().FindChild(path);
        return object ? object->Get<T>() : nullptr;
    }

    /// What a shot could hurt now.
    static std::vector<Ref<EnemyBase>> Targets() {
        auto units = World::FindComponents<EnemyBase>();
        // Parts fall and shields open and shut during a fight, so the list holds for the moment
        // only and has to be taken anew before the next blows.
        std::erase_if(units, [](const auto& unit) {
            const auto collider = unit->CachedCollider();
            return !unit->Object().template GetInParents<BossBase>() || unit->ImmuneToDamage || !collider ||
                   !collider->IsEnabled();
        });
        return units;
    }

    int BossDeaths() const { return _deaths->Bosses; }

private:
    int _levels = 0;
    Ref<DeathCounter> _deaths;
};

// One campaign fight: its name without the suffix "Fight", the level whose outfit the ship gets,
// and the number of boss deaths it must report.
struct Fight {
    std::string Name;
    int Level;
    int Bosses = 1;
};

class EveryBossTest : public BossTest, public testing::WithParamInterface<Fight> {};

TEST_P(EveryBossTest, DiesOnceWhicheverWayItsPartsGo) {
    // Twelve rounds give four to each difficulty. A round seeds its dice with its own number, so
    // the round named in a failure can be played again with the same rolls.
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        UserSettings::Instance().Difficulty =
            std::array{GameDifficulty::Easy, GameDifficulty::Normal, GameDifficulty::Hard}[round % 3];
        const auto boss = Meet("Bosses/" + GetParam().Name + "Fight");
        EXPECT_FLOAT_EQ(boss->HealthProgress(), 1);
        Core::Gameplay::EndLevelCheck::CampaignEndLevelCheckStrategy check;
        RandomStream dice(round + 1);

        // Shot down or killed outright, one at a time or two in one frame.
        for (int blow = 0; blow < 60 && World::FindComponent<BossBase>(); ++blow) {
            // The level must stay open while a boss is left, whichever parts have gone.
            ASSERT_FALSE(check.IsLevelEnded());
            const auto targets = Targets();
            // Range leaves out its upper end, so this is one or two blows before time moves on.
            for (int i = dice.Range(1, 3); i > 0 && !targets.empty(); --i) {
                // The list is not refreshed between two blows of a frame, so the second may land
                // on a part that the first has just finished. That case is wanted here.
                const auto target = targets[dice.Range(0, static_cast<int>(targets.size()))];
                // A roll of 0 out of 0, 1 and 2 kills outright, about one blow in three; the
                // others go through damage.
                dice.Range(0, 3) == 0 ? target->Kill() : target->Hit(Overkill);
            }
            // With nothing to hurt, a full second lets the boss move on to a state in which
            // something can be hit.
            RunSeconds(targets.empty() ? 1 : 0.05f);
        }
        // The count is exact, so a death reported twice fails as well as one never reported. It
        // also fails when sixty blows were not enough.
        ASSERT_EQ(BossDeaths(), GetParam().Bosses);
        EXPECT_TRUE(RunUntil([&] { return check.IsLevelEnded(); }, 10));
    }
}

TEST_P(EveryBossTest, FallsToTheGunsOfAShipOfItsLevel) {
    Playtest::OutfitFor(GetParam().Level);
    UserSettings::Instance().Difficulty = GameDifficulty::Easy;
    // Not Meet, which would switch the ship off: here the ship has to do the killing.
    EnterFight("Bosses/" + GetParam().Name + "Fight");
    auto phases = World::FindComponents<AttackPattern>();
    ASSERT_FALSE(phases.empty());
    std::vector<std::string> unseen;
    unseen.reserve(phases.size());
    // The paths are stored now, because a phase may be destroyed during the fight and could no
    // longer be asked for its own. A cleared entry later means that the phase was seen.
    for (const auto& phase : phases) unseen.push_back(phase->Object().Path());
    auto player = Player();
    player.SetAutopilot(true);
    // 480 steps of a quarter second allow two minutes.
    for (int step = 0; step < 480 && World::FindComponent<BossBase>(); ++step) {
        player.Wait(0.25f);
        for (std::size_t i = 0; i < phases.size(); ++i) {
            // A phase that is already gone is passed over, so it counts as seen only if an earlier
            // step caught it after it began.
            if (phases[i] && phases[i]->HasBegun()) unseen[i].clear();
        }
    }
    EXPECT_FALSE(World::FindComponent<BossBase>());
    // Every phase of the fight was seen, none skipped by a blow that crossed its threshold.
    std::erase(unseen, "");
    EXPECT_THAT(unseen, testing::IsEmpty());
}

// The last argument makes the fight's name the suffix of the test's name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Campaign, EveryBossTest,
                         testing::Values(Fight{"Boss1_1", 3}, Fight{"Boss1_4", 5}, Fight{"BossMeteor", 8},
                                         Fight{"Twin", 10, 2}, Fight{"Boss3_1", 12}, Fight{"Boss3_3", 15},
                                         Fight{"Boss4_3", 17}, Fight{"Boss4_4", 20}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(BossTest, CannotBeHurtBeforeItWakesNorKilledByARam) {
    // Meet would return only once the boss is awake, and the first half of this test needs it
    // asleep.
    EnterFight("Bosses/Boss1_4Fight");
    const auto boss = World::FindComponent<BossBase>();
    const auto turret = Child(boss, "TurretLeft");
    turret->Hit(Overkill);
    EXPECT_TRUE(turret->IsAlive());

    // The boss starts as a child of the fight; the ram waits until it has been detached.
    RunUntil([&] { return !boss->Object().Parent(); });
    const float health = PlayerShip()->Health();
    // Puts the ship right on the turret. The contact must cost the ship at least the turret's
    // contact damage, yet leave the turret standing.
    PlayerShip()->Object().SetPosition(turret->Object().Position());
    RunFrames(4);
    EXPECT_TRUE(turret);
    EXPECT_LE(PlayerShip()->Health(), health - turret->DamageOnPlayerContact);
}

TEST_F(BossTest, AnExposedBodyStaysExposedAndDiesOnce) {
    const auto boss =
        MeetPlain("BossBase: {BasicHealth: 50, DestroyOnDeath: [Guard]}", "{name: Guard, from: Test/Part}");
    // 50 for the body and 100 for each of A to C. Guard is not listed among the parts and adds
    // nothing.
    EXPECT_EQ(boss->MaxHealth, 350);
    // Guard's death kills the boss, and the boss's death destroys Guard, so the two can set each
    // other off. The single death counted at the end shows that this circle closes.
    Child(boss, "Guard")->OnKillSignal.AddListener(boss.Get(), &BossBase::Kill);
    for (const char* part : {"A", "B", "C"}) {
        // Checked before each hit, the last included: the body stays covered as long as one part
        // stands.
        EXPECT_FALSE(boss->CachedCollider()->IsEnabled());
        Child(boss, part)->Hit(100);
    }
    // Putting the boss to sleep must not cover the body again.
    boss->SetActive(false);
    EXPECT_TRUE(boss->CachedCollider()->IsEnabled());
    EXPECT_EQ(boss->Health(), 150);

    boss->Hit(Overkill);
    // A second kill right after the fatal hit must not report another death.
    boss->Kill();
    EXPECT_TRUE(Child(boss, "Guard")->IsKilled);
    EXPECT_EQ(BossDeaths(), 1);
}

TEST_F(BossTest, APartWaitsForAllItsGroupsAndAMainBodySetsTheBar) {
    const auto boss = MeetPlain("BossBase: {PartsPrespawned: [A, B, C, D]}", R"(
        {name: B, BossPart: {Group: 2}}, {name: C, BossPart: {Group: 3, DependsOnGroup: [1, 2]}},
        {name: D, from: Test/Part, BackgroundEnemy: {MaxHealth: 250}, BossPart: {Group: 4, _isMainBody: true}})");
    // A main body replaces the sum: the bar holds D's 250, not the 550 of all four parts.
    EXPECT_EQ(boss->MaxHealth, 250);
    Child(boss, "A")->Hit(100);
    EXPECT_FALSE(Child(boss, "C")->IsKilled);
    Child(boss, "B")->Hit(100);
    // C falls without a hit of its own, as soon as both groups it depends on are gone.
    EXPECT_TRUE(Child(boss, "C")->IsKilled);
    Child(boss, "D")->Hit(50);
    // The losses of A, B and C leave the bar alone, so 250 - 50 = 200.
    EXPECT_EQ(boss->Health(), 200);
}

TEST_F(BossTest, SpawnedPartsTakeTheAnchorsOfTheirNameOrAreReported) {
    // Two parts are spawned for a single anchor, so one takes its place and one error is logged.
    const auto boss = MeetPlain("BossBase: {PartsPrefabs: [Test/Part, Test/Part], Placeholders: [Part]}",
                                "{name: Part, position: [3, 1]}");
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Anchor not found for boss part Part"), std::string::npos);
    // The part without an anchor still counts: three parts and two more at 100 each.
    EXPECT_EQ(boss->MaxHealth, 500);
    EXPECT_EQ(boss->Object().GetAllInChildren<BossPart>().back()->Object().LocalPosition(), Vec2(3, 1));
}

TEST_F(BossTest, TheBarPassesToTheSurvivingTwin) {
    const auto first = Meet("Bosses/TwinFight");
    RunFrames(2);
    const auto second = World::FindComponents<BossBase>().back();
    int announcements = 0;
    second->OnHealthChangeSignal.AddListener(second.Get(), [&](float) { ++announcements; });
    first->Kill();
    // Nothing hurts the second twin, so this one announcement comes from the death of the first.
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(BossHpBarView::Instance()->TotalHealth, second->MaxHealth);
}

TEST_F(BossTest, PlatformsFireAndCanBeHitOnlyWhileOut) {
    const auto boss = Meet("Bosses/Boss1_1Fight");
    // A deck is out when its gun is active and its hood has left the Enemy layer. Both are held
    // against one flag, so they have to change together.
    const auto expectOut = [&](const std::string& deck, bool isOut) {
        EXPECT_EQ(Child<GunBase>(boss, deck + "/Platform/Turret/Gun")->IsActive, isOut) << deck;
        EXPECT_EQ(boss->Object().FindChild(deck + "/Hood")->Layer() != Layers::Named("Enemy"), isOut) << deck;
    };
    RunSeconds(2);
    expectOut("OuterLeft", true);
    expectOut("InnerLeft", false);
    // By now six seconds have passed since the boss woke, and the inner deck has taken the outer
    // one's turn.
    RunSeconds(4);
    expectOut("OuterLeft", false);
    expectOut("InnerLeft", true);

    Child(boss, "InnerLeft/Platform/Turret")->Hit(Overkill);
    RunFrames(2);
    // A deck that loses its turret leaves the list, and its hood goes with it.
    EXPECT_EQ(boss.As<Boss1_1>()->Platforms.size(), 3u);
    EXPECT_FALSE(boss->Object().FindChild("InnerLeft/Hood"));
}

TEST_F(BossTest, ThresholdsSwapGunsOnceAndThenQuickenThem) {
    const auto boss = MeetPlain(
        "Boss1_4: {replaces: BossBase, Guns: [Late, Early], DeactivateGuns: [Early], Spawner: Bay}, "
        "BossBoostASpeedAspect: {ActivationHealthThreshold: 0.2, AtackSpeedBoost: 2, Guns: [Late]}",
        "{name: Late, from: Bosses/Base/Gun}, {name: Early, from: Bosses/Base/Gun}, "
        "{name: Bay, from: Bosses/Base/Bay, EnemySpawner: {Prefab: Bosses/Boss3_1/Hunter}}");
    const auto late = Child<GunBase>(boss, "Late");
    // Kept from before the boost, for the comparison at the end.
    const float delay = late->ShootDelay;
    // 200 of 300 health is 0.67, still above the threshold that swaps the guns.
    Child(boss, "A")->Hit(100);
    EXPECT_FALSE(late->IsActive);

    // One blow through both thresholds changes the guns, and leaves the spawner to the next.
    Child(boss, "B")->Hit(100);
    RunSeconds(0.5f);
    EXPECT_TRUE(late->IsActive);
    EXPECT_FALSE(Child<GunBase>(boss, "Early")->IsActive);
    EXPECT_FALSE(World::Find("Hunter(Clone)"));
    // 50 of 300 is 0.17, below the aspect's 0.2, so the delay is halved. The hit of 10 is below it
    // too and must not halve the delay again.
    Child(boss, "C")->Hit(50);
    Child(boss, "C")->Hit(10);
    RunSeconds(0.5f);
    EXPECT_TRUE(World::Find("Hunter(Clone)"));
    EXPECT_FLOAT_EQ(late->ShootDelay, delay / 2);
}

TEST_F(BossTest, TheQuietBeforeABossDoesNotEndTheLevelWhenItFalls) {
    // At 200 units up the boss is far off, which leaves a long stretch with nothing to fight.
    Provide("Scenes/Level 150", R"(
from: Levels/Base
children: [{name: ScrollableBackground, children: [{name: Fight, from: Bosses/Boss1_1Fight, position: [0, 200]}]}])");
    EnterLevel("Level 150");
    Core::Gameplay::EndLevelCheck::CampaignEndLevelCheckStrategy check;
    EXPECT_FALSE(check.IsLevelEnded()) << "a boss is on its way";

    const auto straggler = Spawn("{from: Enemies/Race1/Pod, position: [0, 3]}");
    RunFrames(2);
    World::FindComponent<BossBase>()->Object().Destroy();
    RunFrames();
    EXPECT_FALSE(check.IsLevelEnded()) << "a unit is still in sight";
    straggler->Destroy();
    RunFrames();
    EXPECT_TRUE(check.IsLevelEnded());
}

TEST_F(BossTest, AnArcDoesNotReachTheCoreBehindShutGates) {
    const auto boss = Meet("Bosses/Boss3_3Fight");
    const auto core = Child(boss, "Core");
    const float health = core->Health();
    const auto arc = Spawn(fmt::format("{{from: Shots/Player/Arc, position: [{}, {}]}}", core->Object().Position().x,
                                       core->Object().Position().y - 8))
                         ->Get<ElectroCurve>();
    arc->Initialize(50, {0, 1}, {0, 0}, 0);
    // The target is named outright, so aiming plays no part and it is the shut gates that must
    // keep the core whole.
    arc->Activate(core);
    EXPECT_EQ(core->Health(), health);
}

TEST_F(BossTest, GatesProtectTheCoreUntilAHolderFalls) {
    const auto boss = Meet("Bosses/Boss3_3Fight");
    const auto core = Child(boss, "Core");
    const auto gun = boss->Guns.front();
    EXPECT_TRUE(core->ImmuneToDamage);
    // The gun's activity marks the open phase of the cycle: while it fires the core can be hurt,
    // and when the core is immune again the gun is silent.
    ASSERT_TRUE(RunUntil([&] { return gun->IsActive; }, 10));
    EXPECT_FALSE(core->ImmuneToDamage);
    ASSERT_TRUE(RunUntil([&] { return core->ImmuneToDamage; }, 10));
    EXPECT_FALSE(gun->IsActive);

    Child(boss, "HolderLeft")->Hit(Overkill);
    // False means that fifteen seconds went by without the core being shielded, so one lost holder
    // is enough to keep it open.
    EXPECT_FALSE(RunUntil([&] { return core->ImmuneToDamage; }, 15));
    EXPECT_FALSE(Child(boss, "GateLeft"));
    Child(boss, "HolderRight")->Hit(Overkill);
    RunSeconds(12);
    // With both holders gone the gun no longer pauses, which twelve more seconds without a break
    // confirm.
    EXPECT_FALSE(RunUntil([&] { return !gun->IsActive; }, 12));
}

TEST_F(BossTest, TheWheelTurnsASurvivorToTheFront) {
    const auto boss = Meet("Bosses/Boss4_3Fight");
    const auto wheel = boss.As<Boss4_3>();
    while (true) {
        EXPECT_FALSE(wheel->Guns.front()->IsActive);
        // The front place is 5.12 units below the boss's centre, and the side within 0.1 of it is
        // the one in front.
        const auto front = std::ranges::find_if(wheel->SideParts, [&](const auto& side) {
            return Length(side.Part->Object().Position() - boss->Object().Position() - Vec2{0, -5.12f}) < 0.1f;
        });
        // From the second pass on, this also checks that the wheel has turned a surviving side
        // into the gap.
        ASSERT_NE(front, wheel->SideParts.end());
        front->Part->KillUnit();
        RunSeconds(2.5f);
        if (wheel->SideParts.empty()) break;
    }
    // The guns change over only after the last side is gone; until then each pass found this one
    // silent.
    EXPECT_TRUE(wheel->Guns.front()->IsActive);
    EXPECT_FALSE(wheel->GunsToDeactivate.front()->IsActive);
}

TEST_F(BossTest, TheMeteorGivesTheDebrisItsGravityBack) {
    // A value of the test's own, so that restoring it can be told from falling back to some
    // default.
    const Vec2 usual = ShardsController::Instance()->Gravity = {0, -1};
    const auto boss = Meet("Bosses/BossMeteorFight");
    EXPECT_NE(ShardsController::Instance()->Gravity, usual);
    // Gravity must come back even when the boss is already inactive at its death.
    boss->SetActive(false);
    boss->Kill();
    RunFrames(2);
    EXPECT_EQ(ShardsController::Instance()->Gravity, usual);
}

}  // namespace
}  // namespace Korvane
