/*
 * Fills one type registry by handing it in turn to a registration function for each topic of the
 * game. LaunchOptions puts RegisterGameTypes into the runtime options as a callback, so the engine
 * decides when it runs and which registry it gets. The topic functions are declared here by hand
 * and defined elsewhere, for example RegisterAspectTypes beside the aspects. A topic therefore
 * takes part through two entries, a declaration and a call.
 */
#include "app/ComponentTypes.h"

namespace Korvane {

// Each topic lists its own types in its folder, which keeps this file quick to compile.

void RegisterCoreTypes(Engine::TypeRegistry& types);
// These declarations must match the definitions in name, parameter and namespace. No header is
// shared with the topics, so the compiler cannot compare the two sides, and a mismatch shows up
// only when the linker finds no definition.
void RegisterEndlevelTypes(Engine::TypeRegistry& types);
void RegisterHudTypes(Engine::TypeRegistry& types);
void RegisterCloudTypes(Engine::TypeRegistry& types);
void RegisterCursorTypes(Engine::TypeRegistry& types);
void RegisterTestingTypes(Engine::TypeRegistry& types);
void RegisterOptionsTypes(Engine::TypeRegistry& types);
void RegisterGamepadTypes(Engine::TypeRegistry& types);
void RegisterDialogTypes(Engine::TypeRegistry& types);
void RegisterAspectTypes(Engine::TypeRegistry& types);
void RegisterBossTypes(Engine::TypeRegistry& types);
void RegisterDebrisTypes(Engine::TypeRegistry& types);
void RegisterEnemyTypes(Engine::TypeRegistry& types);
void RegisterLootTypes(Engine::TypeRegistry& types);
void RegisterMoverTypes(Engine::TypeRegistry& types);
void RegisterProjectileTypes(Engine::TypeRegistry& types);
void RegisterSpawnerTypes(Engine::TypeRegistry& types);
void RegisterCameraTypes(Engine::TypeRegistry& types);
void RegisterGameFlowTypes(Engine::TypeRegistry& types);
void RegisterLevelTypes(Engine::TypeRegistry& types);
void RegisterOutcomeTypes(Engine::TypeRegistry& types);
void RegisterStageTypes(Engine::TypeRegistry& types);
void RegisterHealthTypes(Engine::TypeRegistry& types);
void RegisterGunTypes(Engine::TypeRegistry& types);
void RegisterBeamTypes(Engine::TypeRegistry& types);
void RegisterFieldTypes(Engine::TypeRegistry& types);
void RegisterDroneTypes(Engine::TypeRegistry& types);
void RegisterSuperWeaponTypes(Engine::TypeRegistry& types);
void RegisterShipTypes(Engine::TypeRegistry& types);
void RegisterEquipmentTypes(Engine::TypeRegistry& types);
void RegisterShipSystemTypes(Engine::TypeRegistry& types);
void RegisterHangarTypes(Engine::TypeRegistry& types);
void RegisterUiWidgetTypes(Engine::TypeRegistry& types);
void RegisterStoryTypes(Engine::TypeRegistry& types);
void RegisterMapTypes(Engine::TypeRegistry& types);
void RegisterTutorialTypes(Engine::TypeRegistry& types);
void RegisterMenuTypes(Engine::TypeRegistry& types);
void RegisterLobbyTypes(Engine::TypeRegistry& types);
void RegisterArenaTypes(Engine::TypeRegistry& types);
void RegisterArenaUiTypes(Engine::TypeRegistry& types);

// Each declaration above has its call here. Leaving out a call would still compile and link, since
// an unused declaration is no error, but the types of that topic would not be added by this
// function. The registry is passed by reference, so all topics add to the same one and nothing has
// to be merged afterwards.
void RegisterGameTypes(Engine::TypeRegistry& types) {
    RegisterCoreTypes(types);
    RegisterEndlevelTypes(types);
    RegisterHudTypes(types);
    RegisterCloudTypes(types);
    RegisterCursorTypes(types);
    RegisterTestingTypes(types);
    RegisterOptionsTypes(types);
    RegisterGamepadTypes(types);
    RegisterDialogTypes(types);
    // Adds, among others, FollowPlayer, LookAtEnemy and BossHealthActivator, so a new aspect goes
    // into that topic's list and needs no change here.
    RegisterAspectTypes(types);
    RegisterBossTypes(types);
    RegisterDebrisTypes(types);
    RegisterEnemyTypes(types);
    RegisterLootTypes(types);
    RegisterMoverTypes(types);
    RegisterProjectileTypes(types);
    RegisterSpawnerTypes(types);
    RegisterCameraTypes(types);
    RegisterGameFlowTypes(types);
    RegisterLevelTypes(types);
    RegisterOutcomeTypes(types);
    RegisterStageTypes(types);
    RegisterHealthTypes(types);
    RegisterGunTypes(types);
    RegisterBeamTypes(types);
    RegisterFieldTypes(types);
    RegisterDroneTypes(types);
    RegisterSuperWeaponTypes(types);
    RegisterShipTypes(types);
    RegisterEquipmentTypes(types);
    RegisterShipSystemTypes(types);
    RegisterHangarTypes(types);
    RegisterUiWidgetTypes(types);
    RegisterStoryTypes(types);
    RegisterMapTypes(types);
    RegisterTutorialTypes(types);
    RegisterMenuTypes(types);
    RegisterLobbyTypes(types);
    RegisterArenaTypes(types);
    RegisterArenaUiTypes(types);
}

}  // namespace Korvane
