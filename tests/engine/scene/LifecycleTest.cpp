/*
 * Pins down when the engine calls components, routines, delayed calls and signal listeners, and
 * what becomes of them when objects are switched off or destroyed or scenes change. Witness
 * components write their steps into one shared journal, which the tests take and compare in exact
 * order; taking it also empties it. SpawnQuiet yields a disabled witness, whose frame steps stay
 * out of that record. Errors are gathered apart and read through TakeErrors.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/Signal.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Journal = std::vector<std::string>;

/// Writes every step it takes into the journal.
class Witness : public Component {
public:
    static void Describe(Fields<Witness>& fields) { fields.Handler("Ping", &Witness::Ping); }

    void Note(const std::string& what) const { State<Journal>().push_back(Object().Name() + ' ' + what); }
    void Ping() { Note("ping"); }

    Routine Count() {
        Note("routine begins");
        // StartRoutine runs up to here at once; the notes after each wait show where in the frame
        // the routine goes on.
        co_await NextFrame();
        Note("routine");
        co_await EndOfFrame();
        Note("end of frame");
    }

    Routine Nest(float seconds) {
        co_await Sleep(seconds);
        Note("awake");
    }

    Routine Sleep(float seconds) {
        co_await Seconds(seconds);
        // Throws only after the wait and inside the awaited routine, so the exception passes
        // through Nest, whose "awake" is then never noted.
        if (seconds > 1) throw std::runtime_error("overslept");
    }

    Routine Vanish() {
        Object().Destroy();
        // Switching off ends the routine, but only at its next wait: the note after this is
        // written and "resumed" never is.
        Object().SetActive(false);
        Note("still running");
        co_await NextFrame();
        Note("resumed");
    }

private:
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
    void OnDestroy() override { Note("destroy"); }
};

class EarlyWitness : public Witness {
public:
    // A lower order comes first: an EarlyWitness is created and started before a Witness that the
    // scene lists ahead of it.
    static constexpr int CreationOrder = -1;
};

/// Leaves an heir with the same habit when it is destroyed, as long as the inheritance lasts.
class Legacy : public Component {
public:
    static void Describe(Fields<Legacy>& fields) { fields.Add("Heirs", &Legacy::Heirs); }

    int Heirs = 0;

private:
    void OnDestroy() override {
        // Ends the chain. Heirs 2 leaves an heir with 1, that one leaves an heir with 0, and the
        // last leaves nobody.
        if (Heirs == 0) return;
        SceneObject::Create("Heir")->Add<Legacy>()->Heirs = Heirs - 1;
    }
};

class LifecycleTest : public EngineTest {
protected:
    LifecycleTest() { TypeRegistry::Current().Add<Witness, EarlyWitness, Legacy>(); }

    static Journal TakeJournal() { return std::exchange(State<Journal>(), {}); }

    /// A witness that takes no repeating steps, so that the journal shows only what a test provokes.
    Ref<Witness> SpawnQuiet(const std::string& name) {
        const auto object = Spawn("{name: " + name + ", Witness: {Enabled: false}}");
        // Drops the "create" note, which even a disabled witness writes, along with everything
        // noted earlier.
        TakeJournal();
        return object->Get<Witness>();
    }
};

TEST_F(LifecycleTest, AFrameRunsItsStepsInOrder) {
    Provide("Scenes/Stage", "children: [{name: A, Witness: {}}]");
    LoadScene("Stage");
    EXPECT_THAT(TakeJournal(), ElementsAre("A create", "A start", "A frame", "A after"));

    const auto object = World::Find("A");
    object->Get<Witness>()->StartRoutine(object->Get<Witness>()->Count());
    // SpawnQuiet also clears "A routine begins" from the journal, so that note is missing below. B
    // lives on through the frame's own steps and goes just before drawing.
    SpawnQuiet("B")->Object().Destroy();
    // A frame of exactly FixedDelta makes one physics step due.
    Game->Frame(Time::FixedDelta, [] { State<Journal>().emplace_back("draw"); });
    EXPECT_THAT(TakeJournal(),
                ElementsAre("A physics", "A frame", "A routine", "A after", "B destroy", "draw", "A end of frame"));
}

TEST_F(LifecycleTest, CreationWaitsForActivationAndStartForEnabling) {
    const auto object = Spawn("{name: A, active: false, Witness: {Enabled: false}}");
    const auto neverActive = Spawn("{name: B, active: false, Witness: {}}");
    // An object that was never active was never created, so its destruction is not noted either.
    neverActive->Destroy();
    RunFrames();
    EXPECT_THAT(TakeJournal(), IsEmpty());
    EXPECT_FALSE(neverActive);

    object->SetActive(true);
    RunFrames();
    object->Send("Ping");
    object->Send("NobodyHasThis");
    EXPECT_THAT(TakeJournal(), ElementsAre("A create", "A ping"));

    object->Get<Witness>()->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(TakeJournal().at(0), "A start");
}

TEST_F(LifecycleTest, ASceneLoadDestroysThenCreatesThenAnnouncesThenStarts) {
    const auto old = SpawnQuiet("Old");
    const auto kept = SpawnQuiet("Kept");
    kept->Object().KeepAcrossScenes();
    Scenes::Loaded().AddListener(kept.Get(), [&](const std::string&, LoadMode) { kept->Note(Scenes::ActiveName()); });
    Provide("Scenes/Next", "children: [{name: A, Witness: {}}, {name: B, EarlyWitness: {}}]");

    const auto load = Scenes::LoadAsync("Next");
    RunFrames();
    // The old scene is still whole after the first frame; the swap comes in the second.
    EXPECT_TRUE(old && !load->IsDone);
    RunFrames();
    EXPECT_TRUE(!old && load->IsDone && !load->Failed);
    Journal journal = TakeJournal();
    journal.resize(6);
    // The listener hears of the scene after its objects are created and before they start, and the
    // active name has already changed.
    EXPECT_THAT(journal, ElementsAre("Old destroy", "B create", "A create", "Kept Next", "B start", "A start"));

    Provide("Scenes/Extra", "children: [{name: C}]");
    Scenes::Load("Extra", LoadMode::Additive);
    const auto missing = Scenes::LoadAsync("Missing");
    RunFrames(2);
    EXPECT_TRUE(missing->IsDone && missing->Failed);
    EXPECT_TRUE(World::Find("A") && World::Find("C"));
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Scenes/Missing")));
}

TEST_F(LifecycleTest, RoutinesWaitInScaledTimeAndReportWhatEscapes) {
    const auto witness = SpawnQuiet("A");
    Time::SetScale(0.5f);
    witness->StartRoutine(witness->Nest(0.5f));
    witness->StartRoutine(witness->Nest(1.5f));
    // At half speed 0.5 seconds take 60 frames of 1/60 second, so nothing may happen in the first
    // 59.
    RunFrames(59);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("A awake"));
    // The other routine sleeps 1.5 game seconds, which are 3 real ones, and one of those has
    // passed; then it throws.
    RunSeconds(3);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("A (Witness): overslept"));
}

TEST(EscapedFaultTest, ADevelopmentBuildStopsWhereGameCodeThrows) {
    StopOnEscaped(true);
    // EXPECT_DEATH runs the call in a child process, so the test itself lives on and has to turn
    // the setting off again for later tests.
    EXPECT_DEATH(Guarded(nullptr, [] { throw std::runtime_error("the reactor is missing"); }),
                 "the reactor is missing");
    StopOnEscaped(false);
}

TEST_F(LifecycleTest, DeactivationEndsRoutinesForGoodButNotDelayedCalls) {
    const auto witness = SpawnQuiet("A");
    const RoutineHandle routine = witness->StartRoutine(witness->Nest(0.1f));
    witness->CallAfter(0.1f, "Ping");
    witness->Object().SetActive(false);
    // Switching back on does not revive the routine, while the delayed call still comes.
    witness->Object().SetActive(true);
    EXPECT_FALSE(routine.IsRunning());
    RunSeconds(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("A ping"));
}

TEST_F(LifecycleTest, AnObjectCanDestroyItselfInsideItsOwnRoutineOrSignal) {
    const auto first = SpawnQuiet("A");
    const auto second = SpawnQuiet("B");
    Signal<> signal;
    signal.AddListener(second.Get(), [&] { second->Object().Destroy(); });
    // Still called in the first dispatch, since a destroyed object lives until the frame removes
    // it. The delayed ping is lost with it, which leaves a single "B ping".
    signal.AddListener(second.Get(), &Witness::Ping);
    second->CallAfter(0.5f, "Ping");

    first->StartRoutine(first->Vanish());
    signal.Dispatch();
    RunSeconds(1);
    signal.Dispatch();

    EXPECT_THAT(TakeJournal(), ElementsAre("A still running", "B ping", "A destroy", "B destroy"));
    EXPECT_THROW(first->Ping(), NullReference);
    EXPECT_EQ(signal.ListenerCount(), 0);
}

TEST_F(LifecycleTest, SignalsCallListenersInOrderThenOnceListeners) {
    const auto witness = SpawnQuiet("A");
    Signal<> signal;
    signal.AddOnce(witness.Get(), [&] {
        witness->Note("once");
        signal.AddListener(witness.Get(), [&] { witness->Note("late"); });
    });
    signal.AddListener(witness.Get(), &Witness::Ping);
    signal.AddListener(witness.Get(), &Witness::Ping);

    signal.Dispatch();
    EXPECT_THAT(TakeJournal(), ElementsAre("A ping", "A ping", "A once"));
    // Removes one of the two equal entries, so one ping remains. "late" was added during the first
    // dispatch and is first called in the second.
    signal.RemoveListener(witness.Get(), &Witness::Ping);
    signal.Dispatch();
    EXPECT_THAT(TakeJournal(), ElementsAre("A ping", "A late"));
}

TEST_F(LifecycleTest, ADispatchCallsTheListenersItStartedWithThatStillListen) {
    const auto first = SpawnQuiet("A");
    const auto other = SpawnQuiet("B");
    auto signal = std::make_unique<Signal<int>>();
    const std::string name = "first";
    signal->AddListener(first.Get(), [&, name](int round) {
        // Takes itself back, then still uses what it holds.
        signal->RemoveListeners(first.Get());
        signal->AddListener(other.Get(), [&](int later) { other->Note("added " + std::to_string(later)); });
        first->Note(name + ' ' + std::to_string(round));
        signal->Dispatch(2);
    });
    signal->AddListener(other.Get(), [&](int round) { other->Note("second " + std::to_string(round)); });
    signal->AddOnce(other.Get(), [&](int round) {
        other->Note("once " + std::to_string(round));
        // Destroys the signal while two rounds are running in it: the inner one still has "last
        // once" to call and the outer one "second".
        signal.reset();
    });
    signal->AddOnce(other.Get(), [&](int round) { other->Note("last once " + std::to_string(round)); });

    signal->Dispatch(1);
    // The inner round spends both once listeners, so the outer one has only "second" left; "added"
    // joined after the outer round began.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("A first 1", "B second 2", "B added 2", "B once 2", "B last once 2", "B second 1"));
    EXPECT_FALSE(signal);

    signal = std::make_unique<Signal<int>>();
    // The first listener clears the list, so the second is skipped even within the running round.
    signal->AddListener(first.Get(), [&](int) { signal->RemoveAllListeners(); });
    signal->AddListener(first.Get(), [&](int) { first->Note("removed"); });
    signal->Dispatch(1);
    signal->Dispatch(2);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    EXPECT_EQ(signal->ListenerCount(), 0);
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPose) {
    const auto parent = Spawn("{position: [10, 0], rotation: 90, scale: 2}");
    const auto child = Spawn("{position: [10, 4], rotation: 30}");
    child->SetParent(parent);
    // The offset (0, 4), turned back by 90 degrees and divided by the scale 2, is (2, 0).
    EXPECT_LT(Distance(child->LocalPosition(), {2, 0}), 1e-4f);
    EXPECT_FLOAT_EQ(child->Rotation(), 30);
    EXPECT_FLOAT_EQ(child->WorldScale().x, 1);

    parent->Translate({1, 1});
    EXPECT_LT(Distance(child->Position(), {11, 5}), 1e-4f);
    // This would close a loop of parents, so it is refused with an error.
    parent->SetParent(child);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot become a child")));
}

TEST_F(LifecycleTest, ANewGameStartsClean) {
    const auto witness = SpawnQuiet("A");
    witness->Object().KeepAcrossScenes();
    Time::SetScale(0);
    Restart();
    EXPECT_FALSE(witness);
    EXPECT_EQ(World::ObjectCount(), 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(LifecycleTest, LeavingASceneTakesWhatItsDestructionSpawnsAndNamesAnEndlessOne) {
    Provide("Scenes/Empty", "children: []");
    Spawn("{name: Founder, Legacy: {Heirs: 5}}");
    LoadScene("Empty");
    EXPECT_EQ(World::ObjectCount(), 0);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    Spawn("{name: Founder, Legacy: {Heirs: 1000}}");
    LoadScene("Empty");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Heir")));
    // Lets the chain end when this heir is destroyed, instead of running on into the clean-up.
    World::Find("Heir")->Get<Legacy>()->Heirs = 0;
}

TEST_F(LifecycleTest, ASceneReadAheadComesInAsItWasRead) {
    Provide("Scenes/Ahead", "children: [{name: Early}]");
    Scenes::ReadAhead("Ahead");
    // Replaces the text after it was read; the load must use what ReadAhead holds.
    Provide("Scenes/Ahead", "children: [{name: Late}]");
    LoadScene("Ahead");
    EXPECT_TRUE(World::Find("Early"));
    EXPECT_FALSE(World::Find("Late"));

    Scenes::ReadAhead("Missing");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Scenes/Missing")));
    EXPECT_EQ(Scenes::ActiveName(), "Ahead");
}

}  // namespace
}  // namespace Engine
