#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/audio/Audio.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

/// A sound server that takes every connection and never answers: its socket listens, and nothing reads from it.
class MuteSoundServer {
public:
    explicit MuteSoundServer(const std::filesystem::path& socket) : _socket(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socket.c_str(), sizeof(address.sun_path) - 1);
        EXPECT_EQ(bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        EXPECT_EQ(listen(_socket, 16), 0);
        // The sound library speaks only to this server.
        setenv("PULSE_SERVER", ("unix:" + socket.string()).c_str(), 1);
        setenv("ALSOFT_DRIVERS", "pulse", 1);
    }
    ~MuteSoundServer() { close(_socket); }
    MuteSoundServer(const MuteSoundServer&) = delete;
    MuteSoundServer& operator=(const MuteSoundServer&) = delete;

private:
    int _socket;
};

using SpeakersTest = EngineTest;

TEST_F(SpeakersTest, AGameEndsAtOnceWhileTheSoundServerNeverAnswers) {
    {
        const MuteSoundServer server(Scratch.Path() / "sound");
        Audio::OpenSpeakersMeanwhile();
        RunSeconds(1);

        const auto start = std::chrono::steady_clock::now();
        Restart();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_TRUE(Audio::SpeakersStillOpening());
    }
    // A server that goes away lets the opening end, so that this process may end as usual.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Audio::SpeakersStillOpening() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(Audio::SpeakersStillOpening());
}

}  // namespace
}  // namespace Engine
