#include "engine/platform/Application.h"

#include <cstdlib>

#include "engine/platform/TemporaryFolder.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using ApplicationTest = EngineTest;

// The engine names nothing itself: the folders it makes carry the name the program gave it.
TEST_F(ApplicationTest, FoldersCarryTheGivenName) {
    const std::string before = Application::Name();
    const char* share = std::getenv("XDG_DATA_HOME");
    const std::string oldShare = share ? share : "";
    setenv("XDG_DATA_HOME", "/somewhere/share", 1);

    Application::SetName("stellar");
    EXPECT_EQ(Application::PlayerDataFolder(), std::filesystem::path("/somewhere/share/stellar/data"));
    const TemporaryFolder scratch;
    EXPECT_EQ(scratch.Path().filename().string().rfind("stellar-", 0), 0U) << scratch.Path();

    Application::SetName(before);
    if (share) setenv("XDG_DATA_HOME", oldShare.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace Engine
