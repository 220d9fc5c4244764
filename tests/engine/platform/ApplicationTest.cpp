/*
 * Checks where the program keeps its data and that one data folder serves one running game. The
 * folder tests change environment variables or the program's name, both shared by the whole
 * process, so each puts back what it found. The test of a second game forks a real second process,
 * because the claim on the folder is held by the running one.
 */
#include "engine/platform/Application.h"

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/platform/PlatformError.h"
#include "engine/platform/TemporaryFolder.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using ApplicationTest = EngineTest;

/// Sets an environment variable, or unsets it for nothing, while it lives.
class Variable {
public:
    // The old value is copied before the change, because the text that getenv points to may not
    // outlive setenv. The name is kept only as a pointer, so it has to outlive this object, as a
    // literal does.
    Variable(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~Variable() { _old ? ::setenv(_name, _old->c_str(), 1) : ::unsetenv(_name); }
    // A copy would restore the variable a second time, perhaps over a later change.
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const char* _name;
    // Empty when the variable was not set at all, which differs from being set to an empty text.
    std::optional<std::string> _old;
};

TEST_F(ApplicationTest, WithoutHomeOrDataVariablesTheSavesGoToTheAccountsHome) {
    // The home folder from the user database, which does not depend on HOME.
    const std::filesystem::path home = ::getpwuid(::getuid())->pw_dir;
    const Variable data("XDG_DATA_HOME", nullptr);
    {
        // The inner scope ends this before the next case, so that HOME is put back before it is
        // changed again.
        const Variable unset("HOME", nullptr);
        EXPECT_EQ(Application::PlayerDataFolder(), home / ".local/share" / Application::Name() / "data");
    }
    // A HOME that is not an absolute path is passed over just like a missing one.
    const Variable relative("HOME", "somewhere");
    EXPECT_EQ(Application::PlayerDataFolder(), home / ".local/share" / Application::Name() / "data");
}

TEST_F(ApplicationTest, ASecondGameOnADataFolderInUseIsRefusedInOneSentence) {
    const std::filesystem::path folder = Application::DataFolder();
    // The child is a second process, while the parent still holds the folder.
    const pid_t child = fork();
    if (child == 0) {
        try {
            Application::SetDataFolder(folder);
        } catch (const PlatformError& error) {
            const std::string message = error.what();
            // The child reports by its exit code: 0 for the right message, 2 for another one, 1
            // when nothing was refused. _exit leaves at once, without running the parent's cleanup
            // a second time. A ". " inside the text would mean more than one sentence.
            _exit(message.starts_with("Another copy of the game is already playing from the data folder " +
                                      folder.string()) &&
                          message.ends_with(".") && message.find(". ") == std::string::npos
                      ? 0
                      : 2);
        }
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // WIFEXITED comes first, since the exit code means something only if the child ended by itself
    // and not by a signal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << WEXITSTATUS(status);

    // The game that has it may start again on it.
    Restart();
    EXPECT_EQ(Application::DataFolder(), folder);
}

// The engine names nothing itself: the folders that it makes carry the name the program gave it.
TEST_F(ApplicationTest, FoldersCarryTheGivenName) {
    // The name belongs to the whole process and is put back at the end, so that later tests see
    // the old one.
    const std::string before = Application::Name();
    const Variable data("XDG_DATA_HOME", "/somewhere/share");
    Application::SetName("stellar");
    EXPECT_EQ(Application::PlayerDataFolder(), std::filesystem::path("/somewhere/share/stellar/data"));
    {
        // Made after the name was set, since the folder takes its name when it is created.
        const TemporaryFolder scratch;
        EXPECT_TRUE(scratch.Path().filename().string().starts_with("stellar-")) << scratch.Path();
    }
    Application::SetName(before);
}

}  // namespace
}  // namespace Engine
