/*
 * Adds the element, shooter, health bar and cursor probe components to the engine's type registry.
 */
#include "combat/health/EnemyHpBar.h"
#include "combat/health/EnemyHpHighlight.h"
#include "combat/health/Shooter.h"
#include "engine/content/TypeRegistry.h"

namespace Korvane {

void RegisterHealthTypes(TypeRegistry& types) {
    types.Add<PlayableElement, Shooter, HpBarBase, EnemyHpBar, BossPartHpBar, EnemyHpHighlight>();
}

}  // namespace Korvane
