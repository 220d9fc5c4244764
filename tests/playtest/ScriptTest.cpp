/*
 * Runs playtest scripts against a small scene and checks the input that reaches the game, the
 * failures that name a line, and the dumps. Begin starts a game with the current Options, loads
 * the scene and adds a witness that records input and moves by chance. That movement carries the
 * random seed into the dump, so equal dumps mean equal runs.
 */
#include "playtest/Script.h"

#include "engine/input/Input.h"
#include "engine/json/JsonDocument.h"
#include "engine/math/Random.h"
#include "engine/platform/Files.h"
#include "playtest/Commands.h"
#include "support/EngineTest.h"

namespace Playtest {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down the presses that it sees, and moves by chance on each.
class InputWitness : public Component {
public:
    // One entry for each key released, with the rounded pointer position for mouse buttons.
    std::vector<std::string> Seen;

private:
    void OnFrame() override {
        for (KeyCode key : AllKeys()) {
            // Noted on release, so a drag appears once, at the place where it ends.
            if (!Input::KeyUp(key)) continue;
            const Vec2 at = glm::round(Input::MousePosition());
            Seen.push_back(IsMouseButton(key) ? fmt::format("{} {} {}", KeyName(key), at.x, at.y) : KeyName(key));
            Object().Translate({Random::Value(), 0});
        }
    }
};

class ScriptTest : public EngineTest {
protected:
    ScriptTest() { Begin(); }

    void Begin() {
        // Options are read here, so a seed has to be set before Begin is called.
        Restart();
        Provide("Scenes/Range", R"(
children:
  - {name: Camera, Camera: {OrthographicSize: 48}}
  - {name: Target, position: [0, 500], QuadRenderer: {}}
  - {name: Hidden, active: false, QuadRenderer: {}}
  - {name: Left, position: [-10, 0], children: [{name: Target, QuadRenderer: {}}]}
  - {name: Right wing, position: [10, 20], children: [{name: Target, QuadRenderer: {}}]}
)");
        StartGame(Player, "Range");
        Witness = SceneObject::Create("Witness")->Add<InputWitness>();
    }

    // An empty string means that the script ran to its end.
    std::string FailureOf(const std::string& script) {
        try {
            RunScript(Player, script);
            return "";
        } catch (const Failure& failure) {
            return failure.what();
        }
    }

    // The optional builds each game in the same storage, so a reference to *Game taken here names
    // the new game after Restart.
    Driver Player{*Game};
    Ref<InputWitness> Witness;
};

TEST_F(ScriptTest, LinesReachTheGameAsAPlayersInput) {
    RunScript(Player, R"(
        # The first Target is out of sight.
        await-scene Range
        tap Target
        right-click Right wing/Target
        drag Right wing -> Left
        down 0.1 0.1
        move 0.5 0.25
        up
        key escape
        pad 7
        axis HorizontalUI -0.5)");
    // The view is 96 units high and a unit is 10 pixels, with the origin at (270, 480). Left at
    // (-10, 0) is thus (170, 480), and the right target at (10, 20) is (370, 680). The move to
    // (0.5, 0.25) of a 540 by 960 screen ends at (270, 240).
    EXPECT_THAT(Witness->Seen, ElementsAre("Mouse0 170 480", "Mouse1 370 680", "Mouse0 170 480", "Mouse0 270 240",
                                           "Escape", "JoystickButton7"));
    EXPECT_EQ(Input::Axis("HorizontalUI"), -0.5f);
    EXPECT_EQ(Input::GamepadNames().size(), 1u);
}

TEST_F(ScriptTest, ALineThatCannotBeDoneFailsByNumber) {
    for (const char* line :
         {"jump", "wait", "wait soon", "wait -1", "wait 1 2", "tap", "tap Hidden", "tap arget", "drag Left", "down 0.5",
          "up now", "key Any", "pad 20", "axis Sideways 1", "await-scene Nowhere", "dump /dev/null/file"}) {
        EXPECT_THAT(FailureOf(std::string("wait 0\n") + line), HasSubstr("line 2")) << line;
    }
}

TEST_F(ScriptTest, TheSameSeedAndInputGiveTheSameDump) {
    const auto play = [&](std::uint64_t seed) {
        Options.Seed = seed;
        Begin();
        // The folder does not exist on the first run, so the dump has to create it.
        const auto file = Scratch.Path() / "new folder/dump.json";
        // The tap and the key each move the witness by a random step.
        RunScript(Player, "tap Left\nwait 1\nkey Q\ndump " + file.string());
        return Files::Read(file).value();
    };
    const std::string first = play(5);
    EXPECT_EQ(play(5), first);
    EXPECT_NE(play(6), first);

    const JsonDocument dump = JsonDocument::FromText(first);
    EXPECT_EQ(dump.Reader().Member("scene")->String(), "Range");
    const auto objects = dump.Reader().Member("objects")->Items();
    // Objects are listed with a parent before its children: Camera, Target, Hidden, Left,
    // Left/Target.
    EXPECT_EQ(objects[0].Member("components")->Member("Camera")->Member("OrthographicSize")->Float(), 48);
    EXPECT_FALSE(objects[2].Member("active")->Bool());
    EXPECT_EQ(objects[4].Member("path")->String(), "Left/Target");
    // The child has no position of its own, so -10 is its place in the world, taken from Left.
    EXPECT_EQ(objects[4].Member("position")->Items()[0].Float(), -10);
}

}  // namespace
}  // namespace Playtest
