/*
 * Fills the service locator with what a game mode needs. Both providers register under the same
 * three interfaces, for player data, equipment and the end-of-level check, so code that asks for
 * an interface need not know the mode. The arena adds its settings and progress.
 */
#include "flow/arena/ModeServiceProviders.h"

#include "core/player/CampaignEquipmentProvider.h"
#include "core/player/CampaignPlayerDataFasade.h"
#include "core/services/ServiceLocator.h"
#include "flow/arena/ArenaEquipmentProvider.h"
#include "flow/arena/ArenaPlayerDataFasade.h"
#include "flow/arena/ArenaProgress.h"
#include "flow/arena/ArenaSettings.h"
#include "flow/results/EndLevelCheckStrategy.h"

namespace Korvane::Core::Services {

using Arena::ItemsProvision::ArenaEquipmentProvider;
using Gameplay::EndLevelCheck::ArenaEndLevelCheckStrategy;
using Gameplay::EndLevelCheck::CampaignEndLevelCheckStrategy;
using Lobby::ItemsProvision::CampaignEquipmentProvider;
using Lobby::PlayeDataLocation::ArenaPlayerDataFasade;
using Lobby::PlayeDataLocation::CampaignPlayerDataFasade;

void CampaignServiceProvider::Provide() {
    Servicer().ProvideService<PlayerDataFasade>(std::make_shared<CampaignPlayerDataFasade>());
    Servicer().ProvideService<IEquipmentProvider>(std::make_shared<CampaignEquipmentProvider>());
    Servicer().ProvideService<IEndLevelCheckStrategy>(std::make_shared<CampaignEndLevelCheckStrategy>());
}

void ArenaServiceProvider::Provide() {
    // On a first visit these three are built before the settings and progress below are
    // registered, so their constructors cannot count on finding either.
    Servicer().ProvideService<PlayerDataFasade>(std::make_shared<ArenaPlayerDataFasade>());
    Servicer().ProvideService<IEquipmentProvider>(std::make_shared<ArenaEquipmentProvider>());
    Servicer().ProvideService<IEndLevelCheckStrategy>(std::make_shared<ArenaEndLevelCheckStrategy>());
    if (!Servicer().GetService<ArenaSettings>()) Servicer().ProvideService<ArenaSettings>(ArenaSettings::LoadAsset());
    // Without the check, each visit would put a newly loaded object in place of the one in use.
    if (!Servicer().GetService<ArenaProgress>()) Servicer().ProvideService<ArenaProgress>(ArenaProgress::Load());
}

}  // namespace Korvane::Core::Services
