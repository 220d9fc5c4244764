#pragma once

#include <filesystem>
#include <string_view>

#include "core/Prelude.h"
#include "engine/platform/Application.h"
#include "support/EngineTest.h"

namespace Korvane {

/// Adds the game's start-up to a fixture: the services, timers and event bus run, over a temporary data folder.
template <class Fixture>
class WithServices : public Fixture {
protected:
    WithServices() { StartServices(); }

    /// Quits and launches again, with the records that were saved.
    void Relaunch() {
        this->Restart();
        StartServices();
    }

    /// Opens a scene of that name with nothing in it, for code that goes by the scene's name.
    void EnterEmptyScene(const std::string& name) {
        this->Provide("Scenes/" + name, "children: []");
        this->LoadScene(name);
    }

    /// Puts tests/content/SmallCatalogues in place of the real ones. Call it before their first use.
    static void UseSmallCatalogues() {
        for (const std::string file : {"items.json", "blueprints.json"}) {
            ContentFiles::Provide(file, ContentFiles::Read("SmallCatalogues/" + file));
        }
    }

    static std::filesystem::path RecordFile(std::string_view record) {
        return Application::DataFolder() / fmt::format("{}.dat", record);
    }

private:
    static void StartServices() { Instantiate(Assets::Require<Template>("Services")); }
};

using ServicesTest = WithServices<EngineTest>;

}  // namespace Korvane
