/*
 * Checks that the tutorial's words can be read in time and suit the way the player steers. Typing
 * is measured on real notes frame by frame, while the intro's is calculated from its length and
 * speed. The limits are taken from the running lesson, so changes to its delays or to a
 * translation are tested against each other.
 */
#include <gmock/gmock.h>

#include "core/utils/WidgetUtils.h"
#include "engine/input/Input.h"
#include "engine/widgets/text/Label.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/text/Typewriter.h"
#include "engine/widgets/text/Utf8.h"
#include "flow/tutorial/TutorialController.h"
#include "support/LevelTest.h"
#include "ui/lobby/StoryNotificationView.h"

namespace Korvane {
namespace {

using TutorialTest = LevelTest;

/// Seconds from the opening of the note until its words stand whole.
float TypingTime(const std::string& key, float showingTime, const std::function<void()>& step) {
    const auto panel =
        Utils::ShowNotificaion<StoryNotificationView>(Assets::Load<Template>(StoryNotificationView::PrefabPath));
    panel->ActiveDuration = showingTime;
    panel->Initialize({.StringId = key}, {});
    const auto typer = panel->TextLabel->Object().Get<Typewriter>();
    float seconds = 0;
    // Adds each frame's length after stepping it. If the typing never ends, the loop still stops
    // at the showing time, and a result that long fails the caller's limit.
    for (; typer->IsEnabled() && seconds < showingTime; seconds += Time::UnscaledDelta()) step();
    // Removes the note, so that the next measurement starts without it.
    panel->Object().Destroy();
    return seconds;
}

TEST_F(TutorialTest, EveryLineStandsWholeForMostOfTheTimeItIsShown) {
    BeginLevel("Level 0");
    RunSeconds(0.5f);
    const auto lesson = World::FindComponent<TutorialController>();
    ASSERT_TRUE(lesson);
    for (const char* language : {"English", "Russian", "Chinese"}) {
        Localization::SetLanguage(language);
        for (int message = 1; message <= 12; ++message) {
            if (message == 7) continue;
            // The drone messages stay as long as the drones' shields.
            const float shown = message >= 8 && message <= 11 ? lesson->DronesShieldDelay : lesson->UIDelay;
            for (const std::string& key :
                 {fmt::format("TutorialMessage{}", message), fmt::format("TutorialMessage{}Touch", message)}) {
                // Not every message has a wording for touch, and missing keys are passed over.
                if (!Localization::Has(key)) continue;
                // A note shown for 6 seconds must be typed out within 2, which leaves two thirds
                // of its time for reading.
                EXPECT_LE(TypingTime(key, shown, [this] { RunFrames(1); }), shown / 3) << language << " " << key;
            }
        }
        const auto& intro = *lesson->Typer;
        for (const char* key : {"TutorialIntro0", "TutorialIntro0Touch"}) {
            // Counts decoded characters, not bytes. A Chinese character usually takes three bytes
            // in UTF-8, which would make the text seem three times as long.
            const auto letters = static_cast<float>(DecodeUtf8(Localization::Get(key)).size());
            // With 60 letters at 30 a second the typing takes 2 seconds, so the delay at the end
            // must be at least 4.
            EXPECT_LE(Share(letters, intro.CharactersPerSecond), intro.EndDelay / 2)
                << language << " " << key << ": the intro stands whole twice as long as it types";
        }
    }
}

TEST_F(TutorialTest, TheLessonsSpeakOfTheMouseOrOfTheFingerThatThePlayerSteersWith) {
    using testing::HasSubstr;
    // The mouse comes first and touch second, so the second round also shows that the wording
    // follows the latest input.
    for (const bool byTouch : {false, true}) {
        const Vec2 point = Screen::Size() / 2.f;
        if (byTouch) {
            Input::Post(TouchEvent{TouchEvent::Kind::Down, 0, point});
            // Lets frames pass between press and release, so that the touch is seen as held before
            // it ends.
            RunFrames(2);
            Input::Post(TouchEvent{TouchEvent::Kind::Up, 0, point});
        } else {
            Player().Tap(point);
        }
        RunFrames(2);
        const char* steering = byTouch ? "finger" : "mouse button";

        // The level begins after the input, because its opening words are to reflect how the
        // player last pointed.
        BeginLevel("Level 0");
        RunSeconds(1);
        EXPECT_THAT(World::Find("Welcome/Words")->Get<Label>()->Text(), HasSubstr(steering));

        StoryNotificationView::ShowNotification({.StringId = "Level1Note2"}, {});
        EXPECT_THAT(World::FindComponent<StoryNotificationView>()->TextLabel->Text(), HasSubstr(steering));
    }
}

}  // namespace
}  // namespace Korvane
