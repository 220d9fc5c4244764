/*
 * Runs a play-test script: takes one line at a time from a stream, splits it into a first word and
 * the rest, and looks the word up in a table of handlers that act on the Driver or the engine. The
 * handlers check the rest themselves and throw a Failure if it does not fit; RunScript catches
 * what they throw and adds the line's number and text. A line is carried out before the next one
 * is read, so the input may still be growing while the game runs.
 */
#include "playtest/Script.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/text/Localization.h"
#include "playtest/Dump.h"
#include "playtest/LevelShortcut.h"

namespace Playtest {

using namespace Engine;

namespace {

/// All that follows a line's first word.
using Rest = const std::string&;

std::string Trimmed(std::string_view text) {
    // The carriage return is included because std::getline leaves it at the end of lines that
    // close with CR LF.
    constexpr std::string_view blanks = " \t\r";
    const size_t first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? ""
                                           : std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

/// Reads exactly these values.
template <class... Values>
void Read(Rest rest, std::string_view expected, Values&... values) {
    // The fold reads the values in turn, and a further word after them is an error too. With no
    // values only that second test matters, so "up" alone passes and "up 3" fails.
    std::istringstream words(rest);
    std::string surplus;
    if (!(words >> ... >> values) || words >> surplus) throw Failure(fmt::format("expected {}", expected));
}

Rest NonEmpty(Rest rest) {
    if (rest.empty()) throw Failure("expected a name or text");
    return rest;
}

// On a screen of 1920 by 1080, the fractions 0.5 and 0.25 become the pixel (960, 270).
Vec2 ScreenPoint(Rest rest) {
    Vec2 fraction;
    Read(rest, "X and Y, as fractions of the screen", fraction.x, fraction.y);
    return fraction * Screen::Size();
}

/// Makes the file's folder, too.
std::filesystem::path OutputFile(Rest rest) {
    // Made absolute first, because a bare name such as a.png has an empty parent path, which names
    // no folder to create.
    auto file = std::filesystem::absolute(NonEmpty(rest));
    std::filesystem::create_directories(file.parent_path());
    return file;
}

void Wait(Driver& driver, Rest rest) {
    constexpr float day = 24 * 60 * 60;
    float seconds = 0;
    Read(rest, "seconds", seconds);
    if (seconds < 0 || seconds > day) throw Failure("expected from 0 seconds to a day");
    driver.Wait(seconds);
}

// Splits at the first arrow and trims both sides, so "Gun -> Slot 2" gives "Gun" and "Slot 2".
// Both are located before the drag begins.
void Drag(Driver& driver, Rest rest) {
    const size_t arrow = rest.find("->");
    if (arrow == std::string::npos) throw Failure("expected NAME -> NAME");
    const Vec2 from = driver.Locate(NonEmpty(Trimmed(rest.substr(0, arrow))));
    driver.Drag(from, driver.Locate(NonEmpty(Trimmed(rest.substr(arrow + 2)))));
}

void Up(Driver& driver, Rest rest) {
    Read(rest, "nothing more");
    driver.Up();
}

void Key(Driver& driver, Rest rest) {
    // The name is tried as written, then with a prefix, so that the digit 1 can stand for Alpha1.
    auto key = FindKey(rest);
    if (!key) key = FindKey("Alpha" + rest);
    if (!key) throw Failure("there is no such key");
    driver.Press(*key);
}

void Pad(Driver& driver, Rest rest) {
    const auto button = FindKey("JoystickButton" + rest);
    if (!button) throw Failure("expected a button from 0 to 19");
    driver.Press(*button);
}

void Axis(Driver& driver, Rest rest) {
    std::string name;
    float value = 0;
    Read(rest, "an axis and its value", name, value);
    driver.HoldAxis(name, value);
}

void SwitchAutopilot(Driver& driver, Rest rest) {
    if (rest != "on" && rest != "off") throw Failure("expected on or off");
    driver.SetAutopilot(rest == "on");
}

const std::map<std::string_view, void (*)(Driver&, Rest)> Lines = {
    {"wait", Wait},
    {"await-scene", [](Driver& driver, Rest name) { driver.AwaitScene(name); }},
    {"await-text", [](Driver& driver, Rest text) { driver.AwaitText(NonEmpty(text)); }},
    {"tap-text", [](Driver& driver, Rest text) { driver.Tap(driver.LocateText(NonEmpty(text))); }},
    {"language", [](Driver&, Rest language) { Localization::SetLanguage(language); }},
    {"tap", [](Driver& driver, Rest name) { driver.Tap(driver.Locate(NonEmpty(name))); }},
    {"right-click", [](Driver& driver, Rest name) { driver.RightClick(driver.Locate(NonEmpty(name))); }},
    {"hover", [](Driver& driver, Rest name) { driver.MoveTo(driver.Locate(NonEmpty(name))); }},
    {"drag", Drag},
    {"down", [](Driver& driver, Rest point) { driver.Down(ScreenPoint(point)); }},
    {"move", [](Driver& driver, Rest point) { driver.MoveTo(ScreenPoint(point)); }},
    {"up", Up},
    {"key", Key},
    {"pad", Pad},
    {"axis", Axis},
    {"level", [](Driver& driver, Rest name) { StartLevel(driver, NonEmpty(name)); }},
    {"autopilot", SwitchAutopilot},
    {"shot", [](Driver&, Rest file) { Graphics::Capture().WritePng(OutputFile(file)); }},
    {"dump", [](Driver&, Rest file) { Files::WriteAtomically(OutputFile(file), DumpScene()); }},
};

void RunLine(Driver& driver, const std::string& line) {
    // The line arrives trimmed and not empty. If it holds no blank, the search gives npos, the
    // whole line becomes the word and the rest is empty.
    const std::string word = line.substr(0, line.find_first_of(" \t"));
    const auto found = Lines.find(word);
    if (found == Lines.end()) throw Failure("there is no such line");
    // Once the game has quit, a script may still wait but do nothing else.
    if (Application::IsQuitting() && word != "wait") throw Failure("the game has quit");
    found->second(driver, Trimmed(line.substr(word.size())));
}

}  // namespace

int RunScript(Driver& driver, std::istream& script) {
    int number = 0;
    int done = 0;
    for (std::string text; std::getline(script, text);) {
        // Blank lines and comments are counted here but not in the result, so that the number in
        // an error message matches the script as written.
        ++number;
        const std::string line = Trimmed(text);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            RunLine(driver, line);
        } catch (const std::exception& error) {
            throw Failure(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
        ++done;
    }
    return done;
}

int RunScript(Driver& driver, const std::string& script) {
    std::istringstream lines(script);
    return RunScript(driver, lines);
}

}  // namespace Playtest
