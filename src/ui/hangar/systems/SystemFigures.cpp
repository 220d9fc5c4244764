#include "ui/hangar/systems/SystemFigures.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "combat/fields/EnergyBomb.h"
#include "combat/guns/PlayerGun.h"
#include "combat/systems/ShipSystemsController.h"
#include "combat/systems/ShipSystemsData.h"
#include "core/settings/Localizer.h"
#include "engine/content/Template.h"

namespace Korvane {
namespace {

using enum ShipSystemsType;

float Volley(const GunBase& gun) {
    float damage = 0;
    for (const ProjectileData& shot : gun.Projectiles) damage += shot.Damage * static_cast<float>(shot.Amount);
    return damage;
}

/// The damage of one use of a super weapon, or of one second of a gun's fire.
float DamageOf(ShipSystemsType type, const Template* prefab) {
    const auto gun = prefab ? prefab->Root().Get<PlayerGun>() : nullptr;
    if (!gun) return 0;
    switch (type) {
        case MainWeapon:
        case Rockets:
        case PlasmaGun: return Share(Volley(*gun), gun->ShootDelay);
        case Ray: return Volley(*gun) * gun->ShootDuration;
        case Mines: return Volley(*gun) * static_cast<float>(gun->Series);
        case EnergyBomb: {
            const auto& blast = gun->Projectiles.empty() ? nullptr : gun->Projectiles.front().Prefab;
            const auto bomb = blast ? blast->Root().Get<Korvane::EnergyBomb>() : nullptr;
            return bomb ? bomb->DamageToEnemy() : 0;
        }
        default: return Volley(*gun);
    }
}

float Whole(float value) { return std::round(value); }
float Tenths(float value) { return std::round(value * 10) / 10; }
float Count(int value) { return static_cast<float>(value); }

/// The numbers of one level of a ship system, in the order in which its text names them: damage a second for the
/// guns; the hull for the armour; the spare hulls; for a super weapon the damage of one use, and the charges that a
/// mission begins with and that it can hold; for the energy shield its seconds and the same two counts.
std::array<float, 3> SystemFigures(ShipSystemsType type, const ShipSystemLevelData& level) {
    switch (type) {
        case Armor:
        case Resurrection: return {Whole(level.ExtraValue), 0, 0};
        case EnergyShield:
            return {Tenths(level.ExtraValue), Count(level.DefaultCountBullets), Count(level.MaxCountBullets)};
        case MainWeapon:
        case Rockets:
        case PlasmaGun: return {Whole(DamageOf(type, level.Prefab.Get())), 0, 0};
        default:
            return {Whole(DamageOf(type, level.Prefab.Get())), Count(level.DefaultCountBullets),
                    Count(level.MaxCountBullets)};
    }
}

std::string LevelText(ShipSystemsType type, std::span<const ShipSystemLevelData> levels, int level) {
    const auto [first, second, third] = SystemFigures(type, levels[level]);
    const std::string figures =
        fmt::format(fmt::runtime(Localizer::Get(fmt::format("Figures{}", EnumName(type)))), first, second, third);
    return fmt::format(fmt::runtime(Localizer::Get("SystemLevelFigures")), level + 1, figures);
}

}  // namespace

std::string SystemLevelsText(ShipSystemsType type, int savedLevel) {
    const auto& systems = ShipSystemsController::Instance()->ShipSystems();
    const auto system = std::ranges::find(systems, type, &ShipSystemMainData::SystemType);
    if (system == systems.end() || system->SystemLevelDatas.empty()) return {};

    const std::span<const ShipSystemLevelData> levels = system->SystemLevelDatas;
    const int last = static_cast<int>(levels.size()) - 1;
    const int shown = std::clamp(savedLevel, 0, last);
    std::string text = LevelText(type, levels, shown);
    if (savedLevel >= 0 && shown < last) text += "\n" + LevelText(type, levels, shown + 1);
    return text;
}

}  // namespace Korvane
