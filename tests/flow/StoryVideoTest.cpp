/*
 * Checks which story movie plays around a level, where it leads, and how its subtitles change. A
 * launch from the lobby plays the movie before the level, while loading the video scene directly
 * after setting the last level played gives the one that follows it. Time is advanced to points
 * just before and after a change is due.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "engine/video/VideoPlayer.h"
#include "engine/widgets/text/Label.h"
#include "flow/level/SceneController.h"
#include "flow/story/VideoManager.h"
#include "support/MenusTest.h"

namespace Korvane {
namespace {

using StoryVideoTest = MenusTest;

std::string MoviePlaying() { return World::FindComponent<VideoPlayer>()->Clip->Name(); }

TEST_F(StoryVideoTest, TheMovieBeforeALevelLeadsIntoItWhateverWasPlayedLast) {
    // "Level 2" is the telling case: it has a movie of its own to follow it, yet the launch must
    // still play the one before Level 1.
    for (const char* last : {"", "Level 1", "Level 2", "Arena"}) {
        SCOPED_TRACE(last);
        SceneController::LastLevelPlayed() = last;
        EnterLobby();
        Play("wait 1\n tap Launch\n await-scene Video\n wait 1");
        EXPECT_EQ(MoviePlaying(), "Ambush");
        // Skips twice in quick succession, which must still lead into the level just once.
        Play("tap Skip\n key Escape\n wait 2");
        EXPECT_EQ(Scenes::ActiveName(), "Level 1");
    }
}

TEST_F(StoryVideoTest, TheMovieAfterALevelRunsToItsEndAndReturnsToTheLobby) {
    for (const auto& [level, movie] : {std::pair{"Level 2", "Voice"}, {"Level 20", "Homecoming"}}) {
        EnterLobby({level});
        SceneController::LastLevelPlayed() = level;
        LoadScene("Video");
        EXPECT_EQ(MoviePlaying(), movie);
        // Stops half a second short of the end. A clip of 30 seconds is still playing at 29.5 and
        // has given way to the lobby at 30.5.
        RunSeconds(World::FindComponent<VideoPlayer>()->Length() - 0.5f);
        EXPECT_EQ(Scenes::ActiveName(), "Video");
        RunSeconds(1);
        EXPECT_EQ(Scenes::ActiveName(), "lobby");
    }
}

TEST_F(StoryVideoTest, ASubtitleThatFollowsCloselyIsNotFadedWithTheOneBefore) {
    // The second subtitle starts 0.1 seconds after the first ends and names no colour. It has to
    // be provided before the scene loads.
    ContentFiles::Provide("Movies/Ambush.json", R"([
        {"Index": 1, "Start": 1, "End": 2, "Color": {"r": 1, "g": 0.5, "b": 0, "a": 1}},
        {"Index": 2, "Start": 2.1, "End": 4}])");
    LoadScene("Video");
    const auto label = The<Label>("Subtitles");
    RunSeconds(1.5f);
    const std::string first = label->Text();
    EXPECT_EQ(label->Tint, (Color{1, 0.5f, 0, 1}));

    // Now at 3.5 seconds, within the second subtitle. It must be white and fully opaque, free of
    // the first one's colour and fading. One second later, at 4.5, it has faded out.
    RunSeconds(2);
    EXPECT_NE(label->Text(), first);
    EXPECT_EQ(label->Tint, (Color{1, 1, 1, 1}));
    EXPECT_EQ(label->Alpha, 1);
    RunSeconds(1);
    EXPECT_EQ(label->Alpha, 0);
}

}  // namespace
}  // namespace Korvane
