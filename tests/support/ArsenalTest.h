#pragma once

#include "combat/enemies/EnemyBase.h"
#include "combat/guns/GunBase.h"
#include "core/player/PlayerDataFasade.h"
#include "core/services/ServiceLocator.h"
#include "core/settings/UserSettings.h"
#include "support/ShipTest.h"

namespace Korvane {

/// A firing range: the ship holds its fire low on an empty battlefield.
class ArsenalTest : public ShipTest {
protected:
    static constexpr float Sturdy = 10000;
    static constexpr Vec2 ShipPlace{0, -10};

    /// `items` are pairs of a slot and an item's id.
    Ref<Ship> EnterRange(std::initializer_list<std::pair<int, int>> items = {}) {
        Playtest::EnterModeOf("Level 99");
        for (const auto& [slot, id] : items) Service<PlayerDataFasade>().GetEquipped().at(slot) = id;
        UserSettings::Instance().UseAutofire = false;
        const auto ship = Launch();
        ship->Object().SetPosition(ShipPlace);
        ship->RegisterHealth(Sturdy);
        return ship;
    }

    /// An enemy that stands still and holds its fire.
    Ref<EnemyBase> Target(Vec2 place) {
        const auto target =
            Spawn(fmt::format("{{from: Enemies/Base/Unit, position: [{}, {}]}}", place.x, place.y))->Get<EnemyBase>();
        RunFrames();
        target->RegisterHealth(Sturdy);
        return target;
    }

    Ref<SceneObject> Place(const std::string& path, Vec2 place) {
        return Instantiate(Assets::Require<Template>(path), place);
    }

    static float Lost(Ref<PlayableElement> element) { return Sturdy - element->Health(); }

    template <class T>
    static int Count() {
        return static_cast<int>(World::FindComponents<T>().size());
    }
};

}  // namespace Korvane
