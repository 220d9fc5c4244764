/*
 * Plays a short test movie on a quad and judges it by what comes out: the colour of a captured
 * screen and the sound heard over a stretch of time. Play spawns the camera and the player, and
 * Listen or RunSeconds then moves time on to the moment to be checked. Broken movies must fail
 * without leaving a player running.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/platform/Files.h"
#include "engine/render/Graphics.h"
#include "support/SoundTest.h"

namespace Engine {
namespace {

class VideoPlayerTest : public SoundTest {
protected:
    Ref<VideoPlayer> Play(const std::string& clip) {
        Spawn("Camera: {OrthographicSize: 8}");
        const auto player =
            Spawn("QuadRenderer: {Size: [9, 16]}\nVideoPlayer: {Clip: " + clip + "}")->Get<VideoPlayer>();
        player->Play();
        return player;
    }

    /// The colour at that share of the screen's height from the top, with each channel either off or full.
    static std::string Shown(float down = 0.3f) {
        const Image screen = Graphics::Capture();
        const Color color = screen.At(screen.Width / 2, static_cast<int>(down * screen.Height));
        // A channel between the two limits becomes '?', which matches none of the expected
        // strings, so a blended colour fails the comparison.
        const auto level = [](float channel) { return channel < 0.1f ? '0' : channel > 0.9f ? 'F' : '?'; };
        return {level(color.r), level(color.g), level(color.b)};
    }
};

TEST_F(VideoPlayerTest, PictureAndSoundKeepStepToTheEnd) {
    const auto player = Play("Movies/TestColours");
    EXPECT_NEAR(player->Length(), 3, 0.05f);

    // The movie shows red, green and blue for a second each, with a 440 Hz tone during green.
    // Listening also passes time, so the checks land at 0.95, 1.05, 1.95, 2.05, 2.95 and 3.05 s,
    // close to either side of the changes.
    EXPECT_LT(Listen(0.95f).Both(), 0.01f);
    EXPECT_EQ(Shown(), "F00");
    EXPECT_EQ(Shown(0.95f), "FFF");
    Listen(0.1f);
    EXPECT_EQ(Shown(), "0F0");
    EXPECT_NEAR(Listen(0.9f).Frequency, 440, 5);
    Listen(0.1f);
    EXPECT_EQ(Shown(), "00F");
    EXPECT_LT(Listen(0.9f).Both(), 0.01f);

    EXPECT_TRUE(player->IsPlaying());
    Listen(0.1f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Shown(), "00F");
}

TEST_F(VideoPlayerTest, StoppingHoldsThePictureAndPlayingAgainStartsOver) {
    const auto player = Play("Movies/TestColours");
    Listen(1.2f);
    player->Stop();
    Listen(0.05f);
    EXPECT_LT(Listen(1).Both(), 0.01f);
    // A movie that had gone on would be at 2.25 s by now and show blue.
    EXPECT_EQ(Shown(), "0F0");
    player->Play();
    EXPECT_EQ(Shown(), "F00");
}

TEST_F(VideoPlayerTest, WithoutSoundDeviceOrDrawingALatePictureIsStillRight) {
    Restart();
    Play("Movies/TestColours");
    RunSeconds(2.5f);
    EXPECT_EQ(Shown(), "00F");
}

TEST_F(VideoPlayerTest, AMissingOrDamagedMovieLogsOneErrorAndEndsAtOnce) {
    const std::string whole = ContentFiles::Read("Movies/TestColours.webm");
    // One file is no movie from its first byte, the other starts correctly and breaks off after
    // 700 bytes.
    Files::WriteAtomically(Scratch.Path() / "Garbage.webm", "not a movie");
    Files::WriteAtomically(Scratch.Path() / "Truncated.webm", whole.substr(0, 700));
    Options.ContentRoots.push_back(Scratch.Path());
    for (const char* clip : {"Missing", "Garbage", "Truncated"}) {
        Restart();
        const auto player = Play(clip);
        RunFrames();
        EXPECT_FALSE(player->IsPlaying()) << clip;
        EXPECT_EQ(player->Length(), 0) << clip;
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(clip)));
    }
}

}  // namespace
}  // namespace Engine
