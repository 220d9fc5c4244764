/*
 * Plays short test clips and measures what comes out: level per side, frequency and how long a
 * clip lasts. Sources start as they are spawned, and the tests advance by listening or running
 * frames before they compare. The last tests restart the engine to run without an audio device or
 * with a damaged file.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/platform/Files.h"
#include "support/SoundTest.h"

namespace Engine {
namespace {

constexpr float Silence = 0.002f;

class AudioSourceTest : public SoundTest {
protected:
    Ref<AudioSource> Playing(const std::string& fields) {
        return Spawn("AudioSource: {PlayOnEnable: true, " + fields + "}")->Get<AudioSource>();
    }
};

TEST_F(AudioSourceTest, AClipIsHeardAtItsPitchAndVolumeToItsEnd) {
    const auto source = Playing("Clip: Sounds/TestBeep");
    EXPECT_NEAR(source->Clip->Length(), 0.5f, 0.02f);
    const Heard full = Listen(0.2f);
    EXPECT_NEAR(full.Frequency, 440, 10);
    EXPECT_NEAR(full.Both(), 0.5f, 0.1f);
    EXPECT_NEAR(full.Left, full.Right, 0.01f);

    source->Volume = 0.25f;
    EXPECT_NEAR(Listen(0.3f).Both(), full.Both() / 4, 0.02f);
    // With this the listens add up to 0.6 s, past the end of the 0.5 s clip.
    Listen(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_LT(Listen(0.1f).Both(), Silence);
}

TEST_F(AudioSourceTest, ASoundInSpaceFadesLinearlyAndComesFromItsSide) {
    const auto ear = SceneObject::Create("Ear");
    ear->Add<AudioListener>();
    ear->SetPosition({100, 0});
    const auto source = Playing("Clip: Sounds/TestBeep, Loop: true, SpatialBlend: 1, MinDistance: 0, MaxDistance: 50");
    // The first 0.1 s after a move is thrown away so that the measurement holds only the new
    // position. The source loops because the beep lasts just 0.5 s.
    const auto hearAt = [&](Vec2 offset) {
        source->Object().SetPosition(ear->Position() + offset);
        Listen(0.1f);
        return Listen(0.5f);
    };

    const float close = hearAt({0, 0}).Both();
    // Volume falls as 1 - distance / 50: 10 gives 0.8, 25 gives 0.5, and 60 lies beyond the range.
    // The offset is vertical, which keeps panning out of the comparison.
    for (auto [distance, share] : {std::pair{10.f, 0.8f}, {25.f, 0.5f}, {60.f, 0.f}}) {
        EXPECT_NEAR(hearAt({0, distance}).Both() / close, share, 0.02f) << distance;
    }
    const Heard left = hearAt({-10, 0});
    EXPECT_GT(left.Left, 1.5f * left.Right);
    EXPECT_GT(left.Right, Silence);
}

TEST_F(AudioSourceTest, MusicStreamsInStereoSeeksAndLoops) {
    const auto music = Playing("Clip: Sounds/TestTune, Loop: true");
    Listen(4);
    const Heard early = Listen(0.5f);
    EXPECT_NEAR(early.Frequency, 300, 6);
    EXPECT_NEAR(early.Left, 0.5f, 0.05f);
    EXPECT_LT(early.Right, 0.02f);
    EXPECT_NEAR(music->Position(), 4.5f, 0.05f);

    music->SetPosition(9);
    Listen(0.2f);
    EXPECT_NEAR(Listen(0.5f).Frequency, 600, 6);
    Listen(0.5f);
    EXPECT_NEAR(Listen(0.5f).Frequency, 300, 6);
    // From 9 the listens add 0.2 + 0.5 + 0.5 + 0.5 = 1.7 s, reaching 10.7, so wrapping at the end
    // of the 10 s clip leaves 0.7.
    EXPECT_NEAR(music->Position(), 0.7f, 0.05f);
}

TEST_F(AudioSourceTest, MusicRecoversFromALongStall) {
    Playing("Clip: Sounds/TestTune");
    Listen(0.1f);
    Audio::Listen(3);
    EXPECT_NEAR(Listen(0.5f).Left, 0.5f, 0.05f);
}

TEST_F(AudioSourceTest, StoppingDisablingAndDestroyingAllEndOneShotsToo) {
    const std::function<void(AudioSource&)> endings[] = {
        [](AudioSource& source) { source.Stop(); },
        [](AudioSource& source) { source.Object().SetActive(false); },
        [](AudioSource& source) { source.Object().Destroy(); },
    };
    for (const auto& end : endings) {
        const auto source = Playing("Clip: Sounds/TestTune");
        source->PlayOneShot(Assets::Load<AudioClip>("Sounds/TestBeep"));
        // The tune is almost silent on the right, so sound there proves that the one-shot is
        // playing too.
        EXPECT_GT(Listen(0.1f).Right, 0.2f);
        end(*source);
        Listen(0.05f);
        EXPECT_LT(Listen(0.1f).Both(), Silence);
        EXPECT_THAT(Audio::PlayingClips(), testing::IsEmpty());
    }
}

TEST_F(AudioSourceTest, AStormOfShotsNeitherClipsNorCrowdsOutTheMusic) {
    const auto guns = Playing("Volume: 1");
    for (int frame = 0; frame < 20; ++frame) {
        for (int shot = 0; shot < 50; ++shot) guns->PlayOneShot(Assets::Load<AudioClip>("Sounds/TestBeep"));
        RunFrames();
        // Fifty new beeps a frame would far exceed full scale if simply added up.
        EXPECT_LE(std::ranges::max(Audio::Listen(FrameTime)), 1.001f);
    }
    Playing("Clip: Sounds/TestTune");
    // Outlasts the beeps, so that what remains is the tune, which had to start among them.
    Listen(1.5f);
    EXPECT_NEAR(Listen(0.5f).Frequency, 300, 6);
}

TEST_F(AudioSourceTest, WithoutADeviceAndWhilePausedAClipLastsJustAsLong) {
    const auto framesPlayed = [&] {
        const auto source = Playing("Clip: Sounds/TestBeep, Pitch: 0.5");
        int frames = 0;
        for (; source->IsPlaying(); ++frames) RunFrames();
        return frames;
    };
    const int withDevice = framesPlayed();
    // Half a second at half pitch lasts one second, about 60 frames.
    EXPECT_NEAR(withDevice, 61, 3);
    Restart();
    // No loopback is opened after the restart, and a time scale of 0 must not hold the clip up.
    Time::SetScale(0);
    EXPECT_EQ(framesPlayed(), withDevice);
}

TEST_F(AudioSourceTest, ADamagedClipLogsOneErrorAndEndsAtOnce) {
    Files::WriteAtomically(Scratch.Path() / "Noise.ogg", "OggS, and then nothing of the kind");
    Options.ContentRoots.push_back(Scratch.Path());
    // The restart picks up the new content root but drops the loopback, which has to be opened
    // again.
    Restart();
    Audio::OpenLoopback();

    const auto source = Playing("Clip: Noise, Loop: true");
    source->PlayOneShot(source->Clip);
    RunFrames();
    EXPECT_FALSE(source->IsPlaying());
    // The looping source and the one-shot both use the damaged clip, yet the failure is logged
    // once.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Noise.ogg")));
}

TEST_F(AudioSourceTest, WithoutADeviceAClipIsOpenedBeforeItIsFirstPlayed) {
    Files::WriteAtomically(Scratch.Path() / "Noise.ogg", "OggS, and then nothing of the kind");
    Options.ContentRoots.push_back(Scratch.Path());
    Restart();

    // Opening it is what a first play would otherwise pay for; a damaged one says so then.
    Assets::Load<AudioClip>("Noise");
    RunFrames();
    // No source is spawned here: loading alone brings the error within one frame.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Noise.ogg")));
}

}  // namespace
}  // namespace Engine
