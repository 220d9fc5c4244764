/*
 * Adds the core components and data assets to the type registry, grouped by area: startup, timers
 * and events, then settings, players of music and sound, volume adapters, and scene helpers.
 */
#include "core/audio/MusicPlayer.h"
#include "core/audio/NetworkSoundPlayer.h"
#include "core/audio/PlaySoundOnStartAplication.h"
#include "core/audio/SoundPlayer.h"
#include "core/audio/VolumeAdapters.h"
#include "core/events/EventManager.h"
#include "core/events/OnEventAction.h"
#include "core/scene/ActivateOnDestroy.h"
#include "core/scene/CollisionProxy.h"
#include "core/scene/DeactivateGameObject.h"
#include "core/scene/PlatformActivable.h"
#include "core/scene/PoolManager.h"
#include "core/scene/SetActiveByGameState.h"
#include "core/scene/SpritesManager.h"
#include "core/settings/Localizer.h"
#include "core/settings/PlayerShipDefaultData.h"
#include "core/startup/Bootstrapper.h"
#include "core/timers/TimerManager.h"
#include "engine/content/TypeRegistry.h"

namespace Korvane {

void RegisterCoreTypes(TypeRegistry& types) {
    types.Add<Bootstrapper, TimerManager, EventManager, Tolvarin::Events::OnEventAction>();
    types.Add<Localizer, PlayerShipDefaultData>();
    // MusicTrackListData is a data asset among components here, and its declaration comes in
    // through MusicPlayer.h.
    types.Add<MusicPlayer, MusicTrackListData, SoundPlayer, NetworkSoundPlayer, PlaySoundOnStartAplication>();
    // VolumeAdapterBase is left out, as it has no OnCreate and only lends its Follow to the first
    // two adapters.
    types.Add<SoundVolumeAdapter, SoundMainGunVolumeAdapter, MusicVolumeAdapter>();
    types.Add<ActivateHelper, ActivateOnDestroy, CollisionProxy, PlatformActivable, SpritesManager>();
    types.Add<Pool::PoolManager, Tools::DeactivateGameObject, Tools::SetActiveByGameState>();
}

}  // namespace Korvane
