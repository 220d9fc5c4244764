/*
 * Lets a test set up a save, open a hangar screen over it and work the screen with a simulated
 * pointer. A test changes Player() in memory, calls Open(), makes gestures by object name, and
 * then reads the shelf or the saved record.
 */
#pragma once

#include "core/records/SaveData.h"
#include "core/services/ServiceLocator.h"
#include "core/storage/ISerializer.h"
#include "engine/widgets/text/Label.h"
#include "flow/arena/ModeServiceProviders.h"
#include "support/InterfaceTest.h"
#include "support/ServicesTest.h"
#include "ui/hangar/HangarView.h"

namespace Korvane {

/// The hangar and the systems screen of the campaign, over the real catalogues.
class HangarTest : public WithServices<InterfaceTest> {
protected:
    enum Item { MuleThruster = 5, Buckler = 20, PulseCannon = 39, Gatling = 41, FissionCell = 68, Scattergun = 87 };

    // Blueprints still marked as new would open a panel over the hangar, and the panel would take
    // the gestures.
    HangarTest() { Player().ClearNewBlueprints(); }

    static PlayerData& Player() { return SaveData::Instance().GetPlayerData(0); }
    // Loads the record afresh, so it shows what was really written, while Player() may hold
    // changes not yet saved.
    static SaveData OnDisk() {
        return Service<ISerializer>().Load<SaveData>(SaveData::SerrializationRecordName).value();
    }

    void Open(std::string_view screen = "Hangar") {
        // The services and the text of the scene have to be in place before the scene is loaded.
        Core::Services::CampaignServiceProvider().Provide();
        Provide("Scenes/Dock", R"(
children:
  - from: UI/Skin/Root
    children:
      - {name: Lobby, active: false, MenuBase: {}}
      - {name: Hangar, from: UI/Hangar/Hangar, HangarView: {MainMenu: Lobby}}
      - {name: Systems, from: UI/Hangar/ShipSystems, UIHangar: {_lobbyView: Lobby}})");
        LoadScene("Dock");
        Show(screen);
    }

    void Show(std::string_view screen) {
        World::Find("Interface")->FindChild(screen)->SetActive(true);
        RunSeconds(0.5f);
    }

    /// Opens the hangar on the scattergun's blueprint, with these components and 150 materia: too few to build it.
    void ChooseTheScattergunWith(const ComponentCounts& components) {
        Player().Components = components;
        Player().Materia = 150;
        Open();
        Tap("ScattergunBlueprint");
        EXPECT_EQ(The<Label>("Verdict")->Key(), "NotEnoughComponents");
    }

    Vec2 At(std::string_view name) { return Hand().Locate(name); }
    void Drag(std::string_view from, std::string_view to) { Hand().Drag(At(from), At(to)); }

    void RightClick(std::string_view name) {
        // A right click too soon after another is ignored, so the wait comes first. The position
        // is looked up after it, since the cells may have moved.
        RunSeconds(0.3f);
        Hand().RightClick(At(name));
    }

    /// The names of the items in the storage grid.
    static std::vector<std::string> Shelf() {
        // The names come in grid order, and items hidden by the filter are not among them.
        std::vector<std::string> names;
        for (const auto& cell : HangarView::Instance()->Storage.Object->Children()) names.push_back(cell->Name());
        return names;
    }
};

}  // namespace Korvane
