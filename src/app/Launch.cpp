/*
 * Builds the runtime options, finding both content roots from the program's own folder, so the
 * working directory of the caller does not matter.
 */
#include "app/Launch.h"

#include "app/ComponentTypes.h"
#include "engine/platform/Application.h"

namespace Korvane {

Engine::RuntimeOptions LaunchOptions(const std::filesystem::path& dataFolder, std::uint64_t seed) {
    const std::filesystem::path home = Engine::Application::ProgramFolder();
    return {.ContentRoots = {home / "content", home / "baked"},
            .DataFolder = dataFolder,
            .Seed = seed,
            .RegisterTypes = RegisterGameTypes};
}

}  // namespace Korvane
