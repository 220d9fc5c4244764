/*
 * Plays the game at random for a set amount of game time, starting it anew whenever it quits, and
 * throws a Failure when something goes wrong. Acts are drawn by weight and carried out through the
 * Driver, whose frame hook spends the time budget and runs the checks, so these also happen in the
 * middle of an act. What has been seen and tried outlasts a single game, as do the holdings at its
 * end, which the next game's loaded save must match. At the end it reports the totals and the
 * scenes not reached.
 */
#include <fmt/format.h>

#include <array>
#include <deque>
#include <map>
#include <random>
#include <set>

#include "core/records/SaveData.h"
#include "core/services/ServiceLocator.h"
#include "core/utils/Constants.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "flow/arena/ArenaProgress.h"
#include "flow/arena/GeneratedEquipmentWrapper.h"
#include "flow/level/GameController.h"
#include "playtest/Commands.h"
#include "playtest/LevelShortcut.h"
#include "playtest/Monkey.h"
#include "playtest/Sight.h"

namespace Playtest {

using namespace Engine;
using namespace Korvane;

namespace {

// Converts between frames and game seconds for the time budget, the notes and the time limits.
constexpr int FramesPerSecond = 60;
/// Longer than any level, its boss and its end dialog together.
constexpr float NoWayOutSeconds = 600;
/// Screens are looked at this often, in frames.
constexpr int LookEvery = 10;

constexpr std::array Keys{KeyCode::Escape,     KeyCode::Return,  KeyCode::Space,     KeyCode::Tab,
                          KeyCode::Backspace,  KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow,
                          KeyCode::RightArrow, KeyCode::W,       KeyCode::A,         KeyCode::S,
                          KeyCode::D,          KeyCode::Q,       KeyCode::E,         KeyCode::Alpha1,
                          KeyCode::Alpha2,     KeyCode::Alpha3,  KeyCode::F11,       KeyCode::Pause};
constexpr std::array Axes{"Horizontal",
                          "Vertical",
                          "HorizontalUI",
                          "VerticalUI",
                          "XboxDPadX",
                          "XboxDPadY",
                          "XboxRightStickHorizontal",
                          "XboxRightStickVertical",
                          "XboxLeftTrigger",
                          "XboxRightTrigger"};
constexpr std::array WindowSizes{Resolution{540, 960}, Resolution{720, 1280},  Resolution{1280, 720},
                                 Resolution{800, 600}, Resolution{1920, 1080}, Resolution{360, 640}};

// The weights in `Choose` are kept in the order of these values, so reordering them changes which
// acts a given seed leads to.
enum class Act {
    TapControl,
    TapAnywhere,
    Drag,
    RightClick,
    Key,
    PadButton,
    Stick,
    Wheel,
    Rest,
    Autopilot,
    UnplugPad,
    Resize,
    LoseFocus,
    CloseWindow,
    GoToLevel,
};

class Monkey {
public:
    // The budget is held in frames: 2 minutes become 2 * 60 * 60 = 7200.
    Monkey(std::uint64_t seed, float minutes)
        : _random(seed), _framesLeft(static_cast<long>(minutes * 60 * FramesPerSecond)) {}

    // The outer loop makes one pass for each game, the inner one for each act. An act under way is
    // not cut short when the budget runs out, so the run may end slightly over it.
    std::string Run(const std::function<std::unique_ptr<Runtime>()>& startGame) {
        while (_framesLeft > 0) {
            const auto game = startGame();
            if (_toVisit.empty()) _toVisit = ScenesToVisit();
            Driver driver(*game);
            // The hook must be in place before `StartGame`, so that frames spent on starting are
            // counted and checked as well.
            driver.RunFrame = [this](Runtime& running) {
                running.Frame(Driver::FrameSeconds);
                AfterFrame();
            };
            ++_games;
            // An empty name makes the first uncovered look in the new game count as a change of
            // screen, which restarts the no-way-out clock.
            _screen.clear();
            // The error count is taken anew for each game; only errors logged beyond it fail the
            // run.
            _errors = Log::ErrorCount();
            StartGame(driver, FirstScene);
            while (_framesLeft > 0 && !Application::IsQuitting()) ActOnce(driver);
            driver.SetAutopilot(false);
            // The last frame's holdings are what the next game must find on disk.
            _atQuit = std::exchange(_holdings, std::nullopt);
        }

        for (const std::string& screen : _screens) fmt::print("seen: {}\n", screen);
        std::vector<std::string> unseen;
        for (const std::string& scene : _toVisit) {
            if (!_scenes.contains(scene)) unseen.push_back(scene);
        }
        return fmt::format(
            "{:.1f} game minutes, {} games, {} actions, {} items gained and {} lost lawfully, {} screens in {} scenes; "
            "not seen: {}",
            static_cast<double>(_frames) / FramesPerSecond / 60, _games, _actions, _itemsGained, _itemsLost,
            _screens.size(), _scenes.size(), unseen.empty() ? "none" : fmt::format("{}", fmt::join(unseen, ", ")));
    }

private:
    static constexpr const char* FirstScene = "intro";

    template <class T>
    T Between(T low, T high) {
        // Whole numbers include both ends, which `Pick` relies on to reach the last entry. Real
        // numbers stop short of `high`.
        if constexpr (std::is_integral_v<T>) {
            return std::uniform_int_distribution<T>(low, high)(_random);
        } else {
            return std::uniform_real_distribution<T>(low, high)(_random);
        }
    }

    bool Chance(double p) { return std::bernoulli_distribution(p)(_random); }

    template <class List>
    const auto& Pick(const List& list) {
        // The list must not be empty, since the size less one would wrap around. Callers see to
        // that: `ActOnce` turns away acts that need a control when there is none, and an empty
        // list of levels gives `GoToLevel` no weight.
        return list[Between<std::size_t>(0, std::size(list) - 1)];
    }

    Vec2 AnyPoint() { return {Between(0.f, Screen::Size().x), Between(0.f, Screen::Size().y)}; }

    bool IsInLevel() const { return static_cast<bool>(GameController::Existing()); }

    // The list shrinks as `LookAtScreen` records scenes, and once it is empty the monkey stops
    // jumping to levels.
    std::vector<std::string> UnseenLevels() const {
        std::vector<std::string> levels;
        for (const std::string& scene : _toVisit) {
            if (!_scenes.contains(scene) && (scene.starts_with("Level ") || scene == Constants::ArenaSceneName))
                levels.push_back(scene);
        }
        return levels;
    }

    Act Choose() {
        const bool inLevel = IsInLevel();
        const std::string& scene = Scenes::ActiveName();
        const bool atMenus =
            (scene == Constants::MainSceneName || scene == Constants::LobbySceneName) && !IsSceneCovered();
        // With many levels, under a minute in each leaves time for the rest of the game.
        const bool hasSeenLevel = inLevel && _frames - _sceneSince > 45L * FramesPerSecond && !IsSceneCovered();
        // At the menus with no pad connected the weights add up to 103.2, so a weight of 15 makes
        // about one act in seven a jump to an unseen level. In a level the jump waits until 45 *
        // 60 = 2700 frames have passed since the scene was first noticed.
        const double toLevel = UnseenLevels().empty() ? 0 : atMenus ? 15 : hasSeenLevel ? 10 : 0;
        // A weight of zero rules an act out for this draw, as with the autopilot outside a level.
        const std::map<Act, double> weights{
            {Act::TapControl, 40},
            {Act::TapAnywhere, 8},
            {Act::Drag, 8},
            {Act::RightClick, 2},
            {Act::Key, 10},
            {Act::PadButton, 7},
            {Act::Stick, 4},
            {Act::Wheel, 2},
            {Act::Rest, 5},
            {Act::Autopilot, inLevel ? 6 : 0},
            {Act::UnplugPad, Input::GamepadNames().empty() ? 0 : 1},
            {Act::Resize, 1},
            {Act::LoseFocus, 1},
            {Act::CloseWindow, 0.2},
            {Act::GoToLevel, toLevel},
        };
        std::vector<double> odds;
        odds.reserve(weights.size());
        for (const auto& [act, weight] : weights) odds.push_back(weight);
        const auto chosen = std::discrete_distribution<std::size_t>(odds.begin(), odds.end())(_random);
        // The odds were copied in the map's order, so the drawn index leads back to the act at the
        // same position.
        return std::next(weights.begin(), static_cast<long>(chosen))->first;
    }

    void ActOnce(Driver& driver) {
        const Act act = Choose();
        const std::vector<ControlOnScreen> controls = FindControlsOnScreen();
        // These acts pick from the controls and cannot do so from an empty list. The short wait
        // still uses up frames, so the run moves on, but it does not count as an action.
        if (controls.empty() && (act == Act::TapControl || act == Act::Drag || act == Act::RightClick)) {
            driver.Wait(0.1f);
            return;
        }
        // Acts below write their note before they touch the game, so that a failure raised by one
        // of their own frames lists the act that led to it.
        ++_actions;
        switch (act) {
            case Act::TapControl: {
                const ControlOnScreen& control = ChooseControl(controls);
                Note("tap {}", control.Object->Path());
                driver.Tap(control.Point);
                break;
            }
            case Act::TapAnywhere: {
                const Vec2 point = AnyPoint();
                Note("tap at {:.0f} {:.0f}", point.x, point.y);
                driver.Tap(point);
                break;
            }
            case Act::Drag: {
                const ControlOnScreen& from = Pick(controls);
                // Half of the drags end on a control, possibly the one they began on, and the
                // others anywhere on the screen.
                const Vec2 to = Chance(0.5) ? Pick(controls).Point : AnyPoint();
                Note("drag {} to {:.0f} {:.0f}", from.Object->Path(), to.x, to.y);
                driver.Drag(from.Point, to);
                break;
            }
            case Act::RightClick: {
                const ControlOnScreen& control = Pick(controls);
                Note("right-click {}", control.Object->Path());
                driver.RightClick(control.Point);
                break;
            }
            case Act::Key: {
                const KeyCode key = Pick(Keys);
                Note("key {}", KeyName(key));
                driver.Press(key);
                break;
            }
            case Act::PadButton: {
                // Both ends are included, which makes fourteen buttons.
                const int button = Between(0, 13);
                Note("pad {}", button);
                driver.Press(KeyAfter(KeyCode::JoystickButton0, button));
                break;
            }
            case Act::Stick: {
                const std::string axis = Pick(Axes);
                const float value = Between(-1.f, 1.f);
                Note("axis {} {:.2f}", axis, value);
                driver.HoldAxis(axis, value);
                driver.Wait(Between(0.1f, 1.5f));
                // The axis is put back to rest, or the later acts would play with the stick still
                // pushed.
                driver.HoldAxis(axis, 0);
                break;
            }
            case Act::Wheel: {
                const float notches = static_cast<float>(Between(-3, 3));
                Note("wheel {}", notches);
                // The event is only posted here; the step after it gives the game a frame in which
                // to take it.
                Input::Post(WheelEvent{notches});
                driver.Step();
                break;
            }
            case Act::Rest: driver.Wait(Between(0.5f, 4.f)); break;
            case Act::Autopilot: {
                // Capped by the budget: with 600 frames left, the autopilot gets 10 seconds at
                // most. It also stops waiting once the level is gone.
                const float seconds = std::min(Between(10.f, 90.f), static_cast<float>(_framesLeft) / FramesPerSecond);
                Note("autopilot for {:.0f} s", seconds);
                driver.SetAutopilot(true);
                driver.WaitUntil([&] { return !IsInLevel(); }, seconds);
                driver.SetAutopilot(false);
                break;
            }
            case Act::UnplugPad:
                Note("pull out the pad");
                Input::Post(PadConnectionEvent{.Id = 0, .Connected = false});
                driver.Step();
                break;
            case Act::Resize: {
                const Resolution size = Pick(WindowSizes);
                Note("resize to {}x{}", size.Width, size.Height);
                Screen::SetWindowSize(size);
                driver.Step();
                break;
            }
            case Act::LoseFocus:
                Note("lose the focus");
                Application::SetFocus(false);
                driver.Wait(Between(0.2f, 3.f));
                // Focus has to come back before the next act, or the rest of the game would be
                // played without it.
                Application::SetFocus(true);
                driver.Step();
                break;
            case Act::CloseWindow:
                Note("close the window");
                // Quitting ends only this game: the inner loop in `Run` stops, and a new game
                // starts if frames are left.
                Application::Quit();
                break;
            case Act::GoToLevel: {
                // The name is copied because the list it is picked from lasts only until the end
                // of this statement.
                const std::string level = Pick(UnseenLevels());
                Note("level {}", level);
                try {
                    StartLevel(driver, level);
                } catch (const Failure&) {
                    // The quit button may have been pressed just before.
                    if (!Application::IsQuitting()) throw;
                }
                break;
            }
        }
        driver.Wait(Between(0.f, 0.6f));
    }

    /// Mostly one that has not been tried on this screen.
    const ControlOnScreen& ChooseControl(const std::vector<ControlOnScreen>& controls) {
        // Tried controls are remembered by screen name and object path rather than by pointer, so
        // the memory still holds after a scene is loaded again or a new game begins.
        std::set<std::string>& tried = _tried[_screen];
        std::vector<const ControlOnScreen*> fresh;
        for (const ControlOnScreen& control : controls) {
            if (!tried.contains(control.Object->Path())) fresh.push_back(&control);
        }
        // The other 30% draws from all controls, fresh ones included: with 4 of 10 untried, the
        // chance of an untried one is 0.7 + 0.3 * 0.4 = 0.82.
        const ControlOnScreen& chosen = !fresh.empty() && Chance(0.7) ? *Pick(fresh) : Pick(controls);
        tried.insert(chosen.Object->Path());
        return chosen;
    }

    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        // The time runs from the start of the whole run, not of the current game.
        _recent.push_back(fmt::format("{:.1f} s: {}", static_cast<double>(_frames) / FramesPerSecond,
                                      fmt::format(format, std::forward<Args>(args)...)));
        // Twelve notes are kept, and the oldest goes first.
        if (_recent.size() > 12) _recent.pop_front();
    }

    // The screen named here is the one last looked at, so it may lag behind what is showing when
    // the failure is raised.
    [[noreturn]] void Fail(const std::string& what) {
        throw Failure(fmt::format("{}, on \"{}\" in game {}; the last actions were:\n  {}", what, _screen, _games,
                                  fmt::join(_recent, "\n  ")));
    }

    // Holdings are compared on each frame because `CheckChange` judges a single frame's change;
    // over a longer gap, two lawful changes could look like one fault.
    void AfterFrame() {
        ++_frames;
        --_framesLeft;
        if (Log::ErrorCount() > _errors) Fail("an error was logged");
        CheckHoldings();
        if (_frames % LookEvery == 0) LookAtScreen();
    }

    void LookAtScreen() {
        if (IsSceneCovered()) {
            // Time spent behind a cover does not count towards being stuck, and what lies beneath
            // it is not recorded as seen.
            _screenSince = _frames;
            return;
        }
        // The scene has its own clock, because opening a dialog changes the screen but must not
        // restart the time spent in the level.
        if (Scenes::ActiveName() != _scene) {
            _scene = Scenes::ActiveName();
            _sceneSince = _frames;
        }
        const std::string screen = DescribeScreen();
        if (screen != _screen) {
            _screen = screen;
            _screenSince = _frames;
            _scenes.insert(Scenes::ActiveName());
            // The insertion succeeds only for a new name, so returning to a known screen adds no
            // note.
            if (_screens.insert(screen).second) Note("first sight of \"{}\"", screen);
        } else if (_frames - _screenSince > static_cast<long>(NoWayOutSeconds * FramesPerSecond)) {
            // The limit of 600 seconds is 36000 frames under one unchanged screen name; opening or
            // closing any named menu starts the count again.
            Fail(fmt::format("no way out after {:.0f} s", NoWayOutSeconds));
        }
    }

    void CheckHoldings() {
        if (SaveData::IsLoaded()) {
            const SaveData& save = SaveData::Instance();
            Holdings now = Holdings::Of(save.Players.at(0), save.PassedLevels, save.CampaignStarted);
            // On the first frame with a loaded save after a restart, the items must equal those
            // held at the end of the last game. Components and passed levels are not compared
            // here, and the frame-by-frame check resumes with the next frame.
            if (_atQuit) {
                if (now.Items != _atQuit->Items)
                    Fail(fmt::format("the game was closed holding items [{}] and came back with [{}]",
                                     fmt::join(_atQuit->Items, " "), fmt::join(now.Items, " ")));
                _atQuit.reset();
            } else if (_holdings) {
                if (const std::string fault = CheckChange(*_holdings, now); !fault.empty()) Fail(fault);
                if (now.Items != _holdings->Items) {
                    // These count frames in which the number of items rose or fell, not single
                    // items: a new game that clears away nine items adds one to the losses.
                    _itemsGained += std::ssize(now.Items) > std::ssize(_holdings->Items);
                    _itemsLost += std::ssize(now.Items) < std::ssize(_holdings->Items);
                }
            }
            // Replaced only after the comparison, to serve as the earlier moment on the next
            // frame.
            _holdings = std::move(now);
        }
        // This check applies while an arena progress service is registered, whether or not a
        // campaign save is loaded.
        if (const auto arena = Servicer().GetService<ArenaProgress>()) {
            std::vector<int> owned;
            for (const auto& item : arena->GetEquipment()) owned.push_back(item->Id);
            if (const std::string fault = CheckArenaItems(owned, arena->GetPlayerData()); !fault.empty()) Fail(fault);
        }
    }

    // All random choices draw from this one generator in turn, so adding or moving a draw changes
    // everything after it for the same seed.
    std::mt19937_64 _random;
    long _framesLeft;
    long _frames = 0;
    int _games = 0;
    int _actions = 0;
    // The logged error count when the current game began.
    int _errors = 0;
    int _itemsGained = 0;
    int _itemsLost = 0;
    std::vector<std::string> _toVisit;

    std::string _screen;
    long _screenSince = 0;
    std::string _scene;
    long _sceneSince = 0;
    // Full screen names, while `_scenes` holds bare scene names to compare with `_toVisit`.
    std::set<std::string> _screens;
    std::set<std::string> _scenes;
    std::map<std::string, std::set<std::string>> _tried;
    std::deque<std::string> _recent;

    // The state after the last checked frame, empty until the current game has loaded its save.
    std::optional<Holdings> _holdings;
    // Set between two games and cleared by the first check that finds a loaded save.
    std::optional<Holdings> _atQuit;
};

}  // namespace

std::string MonkeyCommand(const std::function<std::unique_ptr<Runtime>()>& startGame, const MonkeyOptions& options) {
    return Monkey(options.Seed, options.Minutes).Run(startGame);
}

}  // namespace Playtest
