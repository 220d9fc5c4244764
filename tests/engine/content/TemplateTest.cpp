/*
 * Loads templates and data assets from YAML text that the tests provide, then checks either the
 * objects that come out or the errors that were logged. The small component and asset types here
 * name their fields in Describe, which is how the loader matches YAML keys to members. The fixture
 * registers them and provides Parts/Turret, which the first tests copy and nest. The tests on
 * mistakes load broken files, often more than once or through several users, and then take the
 * logged errors to see that one fault gave one message.
 */
#include "engine/content/Handlers.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Calm is 0 and Angry is 5, so a loader that took a name's position in the list for its value
// would give 1 for Angry and fail.
enum class Mood { Calm, Angry = 5 };

// A plain struct and not a component. It lies inside Probe's list, so its At shows that references
// within nested values are resolved and remapped too.
struct Mount {
    static void Describe(Fields<Mount>& fields) {
        fields.Add("At", &Mount::At);
        fields.Add("Offset", &Mount::Offset);
    }

    Ref<SceneObject> At;
    Vec2 Offset{0, 0};
};

/// A kind of data asset, known to fields only by its base.
class Offer : public DataAsset {
public:
    // Pure virtual, so an Offer itself cannot be made. A field of type Ref<Offer> has to find an
    // asset of a derived type such as Tuning.
    virtual float Price() const = 0;
};

// Holds one field of each kind that the tests load: number, enum, colour, reference to a
// component, list of structs, template, data asset by its base, and handlers.
class Probe : public Component {
public:
    static void Describe(Fields<Probe>& fields) {
        fields.Add("Power", &Probe::Power);
        fields.Add("Temper", &Probe::Temper);
        fields.Add("Tint", &Probe::Tint);
        fields.Add("Partner", &Probe::Partner);
        fields.Add("Mounts", &Probe::Mounts);
        fields.Add("Spawns", &Probe::Spawns);
        fields.Add("Deal", &Probe::Deal);
        fields.Add("OnUse", &Probe::OnUse);
        // Makes Boost callable from YAML by its name, as in OnUse: [^->Boost(10)].
        fields.Handler("Boost", &Probe::Boost);
    }

    void Boost(int amount) { Power += amount; }

    int Power = 1;
    Mood Temper = Mood::Calm;
    Color Tint;
    // The YAML names an object, and the field receives the Probe on it. An object without one is
    // an error, as the "has no Probe" case checks.
    Ref<Probe> Partner;
    std::vector<Mount> Mounts;
    Ref<Template> Spawns;
    Ref<Offer> Deal;
    Handlers OnUse;
};

// Adds nothing and inherits Describe, so it has just the fields of Probe. It exists to take a
// Probe's place through "replaces".
class HeavyProbe : public Probe {};

class Tuning : public Offer {
public:
    static void Describe(Fields<Tuning>& fields) { fields.Add("Prices", &Tuning::Prices); }

    // The map is ordered by Mood, so this is the price of the lowest mood present, and 0 when
    // there are no prices.
    float Price() const override { return Prices.empty() ? 0 : Prices.begin()->second; }

    std::map<Mood, float> Prices;
};

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        // The YAML refers to these types by name, so they have to be registered before a test
        // loads a file that uses them.
        TypeRegistry::Current().Add<Probe, HeavyProbe, Tuning>();
        // The root and Barrel point at each other: the root names Barrel, and Barrel's ^ is its
        // parent. Tip in OnUse is looked up from Barrel, while the root reaches the same object in
        // Mounts. Spawns names this very template, which is allowed because it is a reference and
        // not a child.
        Provide("Parts/Turret", R"(
layer: Enemy
Probe: {Power: 2, Temper: Angry, Partner: Barrel, Mounts: [{At: Tip, Offset: [1, 2]}], Spawns: Parts/Turret}
children:
  - name: Barrel
    Probe: {Partner: ^, OnUse: [^->Boost(10), Tip->SetActive(false)]}
    children: [{name: Tip}]
  - name: Light
)");
    }
};

TEST_F(TemplateTest, ACopyRefersToItsOwnParts) {
    const auto original = Assets::Load<Template>("Parts/Turret");
    const auto first = Instantiate(original);
    // Copied from a live copy and not from the template, so references that already point into one
    // object tree must be turned to another.
    const auto second = Instantiate(*first);
    EXPECT_EQ(first->Name(), "Turret(Clone)");

    // Both copies exist before either is used. Were the second's handler still bound to the first,
    // the second's Power would stay at 2 and not reach 2 + 10 = 12.
    for (const auto& turret : {first, second}) {
        const auto probe = turret->Get<Probe>();
        EXPECT_EQ(probe->Partner->Partner, probe);
        EXPECT_EQ(probe->Mounts.at(0).At, turret->FindChild("Barrel/Tip"));
        // An asset lies outside the copied tree, so this reference stays on the shared original.
        EXPECT_EQ(probe->Spawns, original);
        probe->Partner->OnUse();
        EXPECT_EQ(probe->Power, 12);
        EXPECT_FALSE(probe->Mounts[0].At->IsActiveSelf());
    }
    // Boosting the copies must leave the template's own probe untouched.
    EXPECT_EQ(original->Root().Get<Probe>()->Power, 2);
}

TEST_F(TemplateTest, NestedTemplatesStateOnlyWhatDiffers) {
    // Two Probes on one object are told apart by #front and #back. "Right:HeavyProbe" picks a
    // component on a named child, and ":Probe#front" one on the same object. Under Right, the path
    // Barrel/Tip reaches into the nested template to change a part of it.
    const auto ship = Spawn(R"(
Probe#front: {Partner: "Right:HeavyProbe"}
Probe#back: {Partner: ":Probe#front"}
children:
  - {name: Left, from: Parts/Turret, Probe: {Tint: "#ff000080"}}
  - name: Right
    from: Parts/Turret
    HeavyProbe: {replaces: Probe, Power: 7}
    children:
      - {name: Barrel/Tip, position: [0, 3]}
      - {name: Light, remove: true}
)");
    const auto left = ship->FindChild("Left")->Get<Probe>();
    const auto right = ship->FindChild("Right")->Get<HeavyProbe>();
    // Left states no Power and keeps the template's 2, while Right overrides it with 7.
    EXPECT_EQ(std::pair(left->Power, right->Power), std::pair(2, 7));
    // The replacing component takes over the fields that it does not state from the Probe it
    // replaces.
    EXPECT_EQ(right->Temper, Mood::Angry);
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(left->Tint.a, 0.5f, 0.01f);
    // Barrel's ^ was written for the root's Probe and must now lead to the HeavyProbe that took
    // its place.
    EXPECT_EQ(right->Partner->Partner, right);
    EXPECT_EQ(right->Mounts.at(0).At->Position(), Vec2(0, 3));
    EXPECT_EQ(right->Mounts[0].At->Layer(), Layers::Named("Enemy"));
    EXPECT_TRUE(ship->FindChild("Left/Light") && !ship->FindChild("Right/Light"));
    // Index 1 is the back probe. Its partner is the front one, whose partner is the HeavyProbe on
    // Right.
    EXPECT_EQ(ship->GetAll<Probe>().at(1)->Partner->Partner, right);
}

TEST_F(TemplateTest, AMistakeIsOneErrorNamingFileLineAndObject) {
    // Each pair is one faulty line and a part of the message it must give.
    const std::pair<const char*, const char*> cases[] = {
        {"Prbe: {}", "unknown component 'Prbe'"},
        {"Probe: {Pwer: 1}", "unknown field 'Pwer'"},
        {"Probe: {Power: 1.5}", "whole number"},
        {"Probe: {Temper: Sad}", "Calm, Angry"},
        {"Probe: {Spawns: Nothing}", "cannot use 'Nothing'"},
        {"Probe: {Partner: Nobody}", "no object 'Nobody'"},
        {"Probe: {Partner: ..}", "has no Probe"},
        {"Probe: {OnUse: .->Bost}", "handler 'Bost'"},
        {"Probe: {OnUse: .->Boost(x)}", "expected a number"},
        {"layer: Nowhere", "unknown layer"},
        {"tag: Nothing", "unknown tag"},
        {"postion: [1, 2]", "unknown field 'postion'"},
    };
    int number = 0;
    for (const auto& [line, problem] : cases) {
        // A fresh name for each case, so that no case meets the remembered failure of another.
        const std::string name = "Broken" + std::to_string(++number);
        Provide(name, std::string("children:\n  - name: Part\n    ") + line);
        EXPECT_FALSE(Assets::Load<Template>(name));
        // The second load fails as well but must not log the error again.
        EXPECT_FALSE(Assets::Load<Template>(name));
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(AllOf(HasSubstr(name + ".yaml:3"), HasSubstr(problem), HasSubstr(name + "/Part"))));
    }
}

TEST_F(TemplateTest, LoopsAndMalformedTextAreErrorsToo) {
    Provide("Loop", "children: [{from: Loop}]");
    Provide("Garbled", "name: A\nposition: [1, 2\n");
    Provide("Empty", "# nothing yet\n");
    // The || moves on only while a load gives nothing, so all three are tried, and their errors
    // come in this order.
    EXPECT_FALSE(Assets::Load<Template>("Loop") || Assets::Load<Template>("Garbled") ||
                 Assets::Load<Template>("Empty"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Loop.yaml:1: 'Loop' contains itself"), HasSubstr("Garbled.yaml:"),
                                          HasSubstr("Empty.yaml:1: the file is empty")));
}

TEST_F(TemplateTest, ABrokenFileIsOneErrorHoweverManyUseIt) {
    Provide("Broken", "name: Wreck\nPrbe: {}");
    Provide("Fleet/A", "children: [{from: Broken}]");
    Provide("Fleet/B", "children: [{name: Hangar, children: [{from: Broken}]}]");
    Provide("Fleet/C", "Probe: {Spawns: Broken}");
    // Three files use Broken: as a child, as a deeper child and through a field. Each fails with
    // it and is left out of the list.
    EXPECT_TRUE(Assets::LoadAll<Template>("Fleet").empty());
    EXPECT_FALSE(Assets::Load<Template>("Broken"));
    // The one message names the object as seen from the file that met the fault first, so the path
    // starts at A.
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Broken.yaml:2: unknown component 'Prbe'"),
                                                HasSubstr("in object 'A/Wreck'"))));

    // The same for a data asset that fields know by its base.
    Provide("Tunings/Odd.data", "Tuning: {Prices: {Furious: 1}}");
    // Furious is no Mood, so the asset cannot load. The error stands at the first field that
    // wanted it and carries the asset's own file and line as the cause, and Shop/B adds no second
    // one.
    Provide("Shop/A", "Probe: {Deal: Tunings/Odd}");
    Provide("Shop/B", "Probe: {Deal: Tunings/Odd}");
    EXPECT_TRUE(Assets::LoadAll<Template>("Shop").empty());
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Shop/A.yaml:1: cannot use 'Tunings/Odd'"),
                                                HasSubstr("Tunings/Odd.data.yaml:1"))));
}

// Each level repeats the one before six times: 6^8 values, from a few lines.
TEST_F(TemplateTest, AliasesThatMultiplyAFileAreStoppedEarly) {
    std::string bomb = "a0: &a0 [x, x, x, x, x, x]\n";
    for (int level = 1; level <= 8; ++level) {
        // Level 1 gives "a1: &a1 [*a0, *a0, *a0, *a0, *a0, *a0]", so the text grows by a line
        // where the values grow sixfold.
        bomb += fmt::format("a{0}: &a{0} [*a{1}, *a{1}, *a{1}, *a{1}, *a{1}, *a{1}]\n", level, level - 1);
    }
    Provide("Bomb", bomb + "name: Bomb\n");
    // Modest use of aliases must still work: one anchored mount and two aliases of it make three.
    Provide("Echo", "Probe: {Mounts: [&m {Offset: [1, 2]}, *m, *m]}");
    EXPECT_FALSE(Assets::Load<Template>("Bomb"));
    EXPECT_EQ(Assets::Require<Template>("Echo")->Root().Get<Probe>()->Mounts.size(), 3u);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Bomb.yaml:"), HasSubstr("aliases"))));
}

TEST_F(TemplateTest, LayersLeftEmptyAreOneErrorAtTheirFile) {
    Provide("Settings/Layers", "# still to be drawn up\n");
    // Both files name a layer and fail, yet the fault is told once, at the layers file and not at
    // its users.
    Provide("Fleet/A", "layer: Enemy");
    Provide("Fleet/B", "children: [{layer: Default}]");
    EXPECT_TRUE(Assets::LoadAll<Template>("Fleet").empty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Settings/Layers.yaml:1: there are no layers")));
}

TEST_F(TemplateTest, DataAssetsLoadByPathAndByFolder) {
    // The file name ends in ".data", while loads and fields leave that out of the path.
    Provide("Tunings/B.data", "Tuning: {Prices: {Angry: 2.5}}");
    Provide("Tunings/A.data", "Tuning: {}");
    EXPECT_EQ(Assets::Load<Tuning>("Tunings/B")->Prices.at(Mood::Angry), 2.5f);
    // A comes first although B was provided and loaded before it, so the list does not follow the
    // order of loading.
    EXPECT_EQ(Assets::LoadAll<Tuning>("Tunings").at(0)->Name(), "A");
    EXPECT_FALSE(Assets::Find<Tuning>("Tunings/C"));
    // A path that climbs with .. counts as not existing.
    EXPECT_FALSE(ContentFiles::Exists("../content/Settings/Layers.yaml"));
}

}  // namespace
}  // namespace Engine
