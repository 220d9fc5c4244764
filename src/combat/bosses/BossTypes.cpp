/*
 * Adds the boss component types to the type registry, in three groups: the general building blocks
 * of a boss, the numbered bosses with the meteor, and the attack pattern, fan gun and wreckage.
 */
#include "combat/bosses/AttackPattern.h"
#include "combat/bosses/Boss1_1.h"
#include "combat/bosses/Boss1_4.h"
#include "combat/bosses/Boss3_1.h"
#include "combat/bosses/Boss3_3.h"
#include "combat/bosses/Boss4_3.h"
#include "combat/bosses/Boss4_4.h"
#include "combat/bosses/BossBoostASpeedAspect.h"
#include "combat/bosses/BossMeteor.h"
#include "combat/bosses/Breakup.h"
#include "combat/bosses/FanGun.h"
#include "engine/content/TypeRegistry.h"

namespace Korvane {

void RegisterBossTypes(TypeRegistry& types) {
    types.Add<BossBase, BossHealthTriggered, BossPart, BossBoostASpeedAspect, PlatformData>();
    types.Add<Boss1_1, Boss1_4, Boss3_1, Boss3_3, Boss4_3, Boss4_4, BossMeteor>();
    types.Add<AttackPattern, FanGun, Breakup, WreckPiece>();
}

}  // namespace Korvane
