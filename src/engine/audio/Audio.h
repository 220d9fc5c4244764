#pragma once

#include <string>
#include <vector>

namespace Engine {

/// Where the sound of all AudioSources goes. Until a device is opened it goes nowhere, and the game plays the same.
/// The device closes when the game ends.
class Audio {
public:
    static constexpr int LoopbackRate = 48000;

    /// Opens the machine's sound device, on a thread of its own, since a sound server can be slow to answer and the
    /// first frames can be made meanwhile. Without a device, says so and leaves the game silent. The sounds find the
    /// device at the first Update after it is open, each where it has got to. Ending the game does not wait for it.
    static void OpenSpeakersMeanwhile();
    /// Whether a thread is still opening a device. The process must then end without the clean-up that runs at exit,
    /// since the sound library would be taken down under that thread.
    static bool SpeakersStillOpening();
    /// Opens a device that mixes into memory instead, for Listen.
    static void OpenLoopback();

    /// Mixes the next `seconds` on the loopback device and gives the samples, left and right interleaved.
    static std::vector<float> Listen(float seconds);

    /// The paths of the clips that are playing, oldest first, whether or not there is a device.
    static std::vector<std::string> PlayingClips();

    /// Moves every sound along. The frame loop calls this once all else in the frame has happened.
    static void Update();
};

}  // namespace Engine
