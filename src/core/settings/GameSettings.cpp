/*
 * Serves the attribute tables and the ship's default data from one shared Tables object. Init()
 * loads the ship asset and copies its values into the tables; until then the getters give the
 * initial values below and a null ship reference. The table getters return references into the
 * shared object, so what Init() changes shows through references taken earlier.
 */
#include "core/settings/GameSettings.h"

namespace Korvane {
namespace {

using enum ShipIngameAttribute;

struct Tables {
    AttributeTable<float> MaxAttributes{{Health, 100},           {Attack, 100},          {MaxSpeed, 200},
                                        {Velocity, 100},         {Inertia, 100},         {Shield, 200},
                                        {ShieldRegeneration, 5}, {ReactorCapacity, 200}, {ReactorRegeneration, 5}};
    AttributeTable<int> DefaultAttributes{{Health, 40}, {Attack, 2}, {Velocity, 1}, {MaxSpeed, 10}};
    AttributeTable<float> HangarAttributesScales{{Velocity, 10}, {Inertia, -100}};
    AttributeTable<float> ShipDefaultStats{{Health, 0}, {Velocity, 0}, {MaxSpeed, 0}, {Inertia, 0}};
    Ref<PlayerShipDefaultData> ShipData;
    bool SoundOnStartIsPlayed = false;
};

}  // namespace

void GameSettings::Init() {
    Tables& tables = State<Tables>();
    const auto ship = tables.ShipData = Assets::Require<Korvane::PlayerShipDefaultData>(PlayerShipDefaultDataPath);
    tables.ShipDefaultStats = {{Health, ship->DefaultHealth()},
                               {Velocity, ship->DefaultVelocity()},
                               {MaxSpeed, ship->DefaultMaxSpeed()},
                               {Inertia, ship->DefaultInertia()}};
    // Only health is taken from the asset here; the other defaults stay. The table holds whole
    // numbers, so a health of 55.5 becomes 55 here but stays 55.5 in ShipDefaultStats.
    tables.DefaultAttributes[Health] = static_cast<int>(ship->DefaultHealth());
}

Ref<PlayerShipDefaultData> GameSettings::PlayerShipDefaultData() { return State<Tables>().ShipData; }
const AttributeTable<float>& GameSettings::ShipDefaultStats() { return State<Tables>().ShipDefaultStats; }
const AttributeTable<float>& GameSettings::MaxAttributes() { return State<Tables>().MaxAttributes; }
const AttributeTable<int>& GameSettings::DefaultAttributes() { return State<Tables>().DefaultAttributes; }
const AttributeTable<float>& GameSettings::HangarAttributesScales() { return State<Tables>().HangarAttributesScales; }
// Returned as a mutable reference, so the caller both tests the flag and sets it.
bool& GameSettings::SoundOnStartAplicationIsPlayed() { return State<Tables>().SoundOnStartIsPlayed; }

}  // namespace Korvane
