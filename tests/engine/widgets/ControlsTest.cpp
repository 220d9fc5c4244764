/*
 * Drives the controls of the Gallery scene with mouse, touch, keyboard and gamepad input and
 * checks what they report. Game time is stopped throughout, so hovering, fading and scrolling have
 * to run on unscaled time. Tests find controls by name, post input at their screen positions, run
 * the engine where an effect needs time, and then read values, focus or click counts.
 */
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/PopupList.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/input/Interface.h"
#include "engine/widgets/scroll/CenterOnChild.h"
#include "engine/widgets/scroll/ScrollView.h"
#include "engine/widgets/text/Label.h"
#include "playtest/Sight.h"
#include "support/InterfaceTest.h"

namespace Engine {
namespace {

using enum KeyCode;
using enum TouchEvent::Kind;
using testing::ElementsAre;

// Writes down what it is told as words, in the order of the calls, so that a test can compare the
// whole sequence at once.
class Recorder : public Component, public InterfaceListener {
public:
    std::vector<std::string> Heard;

private:
    void OnHover(bool isOver) override { Heard.emplace_back(isOver ? "over" : "out"); }
    void OnTooltip(bool show) override { Heard.emplace_back(show ? "tip" : "no tip"); }
    void OnPress(bool isDown) override { Heard.emplace_back(isDown ? "down" : "up"); }
    // The call does not say which button was used, so the release of Mouse1 tells a right click
    // from any other.
    void OnClick() override { Heard.emplace_back(Input::KeyUp(Mouse1) ? "right click" : "click"); }
    void OnKey(KeyCode key) override { Heard.push_back(KeyName(key)); }
};

/// The gallery, in a paused game.
class ControlsTest : public InterfaceTest {
protected:
    ControlsTest() {
        Time::SetScale(0);
        LoadScene("Gallery");
    }

    // Returns a live counter, so the caller has to bind it to a reference: a copy would stay at 0.
    // Nodes of a std::map do not move, which keeps earlier references valid when further names are
    // counted.
    const int& CountClicks(std::string_view name) {
        const auto button = The<Button>(name);
        int& count = _clicks[std::string(name)];
        button->Clicked.Add(button.Get(), [&count] { ++count; });
        return count;
    }

    static std::string Focus() { return Interface::Hovered() ? Interface::Hovered()->Name() : ""; }

private:
    std::map<std::string, int> _clicks;
};

TEST_F(ControlsTest, EveryDeviceClicksAButtonOnce) {
    const int& clicks = CountClicks("Launch");
    const Vec2 point = Hand().Locate("Launch");
    Hand().Tap(point);
    EXPECT_EQ(clicks, 1);
    // The finger slides 30 pixels but is still on the button when it lifts, and that counts as a
    // click.
    Swipe(point, point + Vec2(30, 0));
    EXPECT_EQ(clicks, 2);
    Press({DownArrow, Return});
    EXPECT_EQ(clicks, 3);

    // As the gamepad pointer does, follow the pad's button with a mouse click.
    Input::PostPress(JoystickButton0);
    RunFrames();
    Input::PostPress(Mouse0);
    RunFrames(5);
    // The pad button and the mouse click that follows it add one click between them, from 3 to 4,
    // not two.
    EXPECT_EQ(clicks, 4);
}

TEST_F(ControlsTest, NoClickWhenDisabledFadedOrLeftBeforeRelease) {
    const int &locked = CountClicks("Locked"), &hangar = CountClicks("Hangar"), &launch = CountClicks("Launch");
    Tap("Locked");
    Interface::Click(World::Find("Locked"));
    // The spot is taken while the button can still be seen; it serves as the end of the drag and
    // again for the tap after the fade.
    const Vec2 point = Hand().Locate("Launch");
    // Pressed on one button and released on another, this must click neither of them.
    Hand().Drag(Hand().Locate("Hangar"), point);
    The<Widget>("Buttons")->Alpha = 0;
    Hand().Tap(point);
    EXPECT_THAT((std::array{locked, hangar, launch}), ElementsAre(0, 0, 0));
}

TEST_F(ControlsTest, ASecondFingerPressesWhileTheFirstIsBusy) {
    const int& clicks = CountClicks("Launch");
    const Vec2 point = Hand().Locate("Launch");
    // This finger is never lifted, so the second one has to be followed by its own number.
    Touch(Down, {5, 500}, 0);
    Touch(Down, point, 1);
    Touch(Up, point, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ListenersHearHoverTooltipPressAndKeys) {
    const auto recorder = World::Find("Hangar")->Add<Recorder>();
    const Vec2 point = Hand().Locate("Hangar");
    Hand().MoveTo(point);
    // The tooltip needs the pointer to rest for a while; without this wait "tip" would be missing
    // from the list.
    RunSeconds(1);
    Hand().RightClick(point);
    Press({H});
    Hand().MoveTo({1, 1});
    EXPECT_THAT(recorder->Heard, ElementsAre("over", "tip", "down", "up", "right click", "H", "no tip", "out"));
}

TEST_F(ControlsTest, TogglesFlipAndTabsExcludeEachOther) {
    Tap("Autofire");
    EXPECT_FALSE(The<Toggle>("Autofire")->Value());
    RunSeconds(0.5f);
    EXPECT_EQ(The<Widget>("Autofire/On")->Alpha, 0);

    Tap("VideoTab");
    // A second tap on the chosen tab must leave it on, unlike a lone toggle such as Autofire,
    // which flips.
    Tap("VideoTab");
    EXPECT_TRUE(The<Toggle>("VideoTab")->Value());
    EXPECT_FALSE(The<Toggle>("GameTab")->Value());
}

TEST_F(ControlsTest, ASliderFollowsClicksDragsAndKeys) {
    const auto slider = The<Slider>("Music");
    const Vec2 middle = Hand().Locate("Music");
    // Widths are in layout pixels, two to a screen pixel here, hence the half. A tap a quarter of
    // the length left of the middle then means 0.5 - 0.25 = 0.25.
    const float screenLength = The<Widget>("Music/Fill")->Width() / 2;
    Hand().Tap(middle - Vec2(screenLength / 4, 0));
    EXPECT_NEAR(slider->Value(), 0.25f, 0.01f);
    // From the middle, a drag over the full length would reach 1.5, so the value has to stop at 1.
    // The 30 pixels upwards must not matter.
    Swipe(middle, middle + Vec2(screenLength, 30));
    EXPECT_EQ(slider->Value(), 1);
    Press({LeftArrow, LeftArrow});
    // Two key steps of 0.05 down from 1.
    EXPECT_NEAR(slider->Value(), 0.9f, 0.001f);
}

TEST_F(ControlsTest, AnOpenListCoversTheControlsBelowIt) {
    const auto list = The<PopupList>("Difficulty");
    // 40 pixels right of the slider's middle, where a tap that got through the open list would
    // raise the value above 0.5.
    const Vec2 slider = Hand().Locate("Music") + Vec2(40, 0);
    Tap("Difficulty");
    Hand().Tap(slider);
    // The value is the key of the item, while the label shows its translated text.
    EXPECT_EQ(list->Value(), "GalleryEasy");
    EXPECT_EQ(The<Label>("Difficulty/Value")->Text(), "Easy");
    EXPECT_EQ(The<Slider>("Music")->Value(), 0.5f);

    const int& clicks = CountClicks("Launch");
    Tap("Difficulty");
    // A tap outside the open list closes it and is used up by that, so Launch hears nothing.
    Tap("Launch");
    EXPECT_FALSE(list->IsOpen());
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, ThePadScrollsALongListAndChoosesWithItsData) {
    const auto list = The<PopupList>("Difficulty");
    list->Clear();
    for (int i = 0; i < 30; ++i) list->AddItem(fmt::format("Item {}", i), i);
    Interface::SetHovered(list->Object());
    Press({JoystickButton0});
    // Twelve steps down from item 0 reach item 12, far enough that the list has to scroll and item
    // 0 leaves the screen.
    for (int i = 0; i < 12; ++i) Press({JoystickButton11});
    RunSeconds(0.5f);
    EXPECT_TRUE(Playtest::FindTextOnScreen("Item 12"));
    EXPECT_FALSE(Playtest::FindTextOnScreen("Item 0"));
    Press({JoystickButton0});
    EXPECT_EQ(list->Data<int>(), 12);
    EXPECT_EQ(Focus(), "Difficulty");

    // Opens the list, moves the mark by one and cancels: the choice made before must survive.
    Press({JoystickButton0, JoystickButton10, JoystickButton1});
    EXPECT_FALSE(list->IsOpen());
    EXPECT_EQ(list->Data<int>(), 12);
}

TEST_F(ControlsTest, TheFocusSkipsDisabledAndCoveredControls) {
    Press({DownArrow});
    EXPECT_EQ(Focus(), "Launch");
    Press({UpArrow});
    EXPECT_EQ(Focus(), "Scrap");

    const int& clicks = CountClicks("Scrap");
    Provide("Question", "{from: UI/Skin/Dialog, children: [{name: Only, from: UI/Skin/Button}]}");
    // The dialog opens over Scrap while that has the focus. Return and the arrows must then stay
    // within the dialog, whose single button ends up with the focus.
    Instantiate(Assets::Load<Template>("Question"), World::Find("Interface"));
    RunSeconds(0.5f);
    Press({Return, DownArrow, DownArrow, UpArrow});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Focus(), "Only");
}

TEST_F(ControlsTest, ASwipeOverItemsScrollsWithMomentumAndSettlesWithinBounds) {
    const auto scroll = The<ScrollView>("List");
    const int& clicks = CountClicks("Target");
    const Vec2 start = Hand().Locate("Target");
    Swipe(start, start + Vec2(0, 60));
    const float atRelease = scroll->Scrolled();
    // 60 screen pixels are 120 layout pixels; the tolerance leaves room for movement around the
    // release.
    EXPECT_NEAR(atRelease, 120, 15);
    RunSeconds(2);
    // Momentum has to carry the list on by more than 100 after the finger is gone.
    EXPECT_GT(scroll->Scrolled(), atRelease + 100);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(World::Find("Target")->Parent()->Name(), "Content");

    // A pull of 400 screen pixels, or 800 layout pixels, drags the list past its beginning. The
    // negative offset is allowed for the moment and has to spring back to exactly 0.
    Swipe(start, start - Vec2(0, 400));
    EXPECT_LT(scroll->Scrolled(), 0);
    RunSeconds(2);
    EXPECT_EQ(scroll->Scrolled(), 0);
}

TEST_F(ControlsTest, TheWheelTheBarAndCentringScrollToo) {
    const auto scroll = The<ScrollView>("List");
    Hand().MoveTo(Hand().Locate("Ship"));
    Input::Post(WheelEvent{-1});
    RunSeconds(1);
    EXPECT_EQ(scroll->Scrolled(), 120);

    const Vec2 thumb = Hand().Locate("List/ScrollBar/Thumb");
    Hand().Drag(thumb, thumb - Vec2(0, 200));
    EXPECT_EQ(scroll->Scrolled(), scroll->Range());
    EXPECT_FALSE(Playtest::FindObjectOnScreen("Ship"));

    // Jumping to 40 without motion leaves the list off any neat position, so the centring that
    // follows has something to correct.
    scroll->ScrollTo(40, ScrollView::Motion::AtOnce);
    scroll->Object().Add<CenterOnChild>();
    RunSeconds(1);
    EXPECT_NEAR(World::Find("Target")->Position().y, scroll->Object().Position().y, 0.01f);
}

TEST_F(ControlsTest, AnItemIsCarriedOutOfAListToATargetOrGoesBack) {
    const auto shield = World::Find("Shield");
    const Vec2 home = shield->Position();
    Hand().Drag(Hand().Locate("Shield"), Hand().Locate("Launch"));
    // Launch takes no items, so Shield returns to its old index as well as its old place.
    EXPECT_EQ(shield->SiblingIndex(), 1);
    EXPECT_NEAR(Distance(shield->Position(), home), 0, 0.001f);

    const Vec2 start = Hand().Locate("Shield");
    Touch(Down, start);
    // Holding still before moving makes the touch lift the item; moving at once would scroll the
    // list, as the swipe test shows.
    RunSeconds(0.4f);
    Touch(Move, start - Vec2(0, 40));
    Touch(Move, Hand().Locate("Slot"));
    Touch(Up, Hand().Locate("Slot"));
    EXPECT_EQ(shield->Parent()->Name(), "Slot");
    // Energy moves up into the gap that Shield left.
    EXPECT_NEAR(Distance(World::Find("Energy")->Position(), home), 0, 0.001f);
}

}  // namespace
}  // namespace Engine
