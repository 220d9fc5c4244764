#include "combat/equipment/InitializeShipEquipmentCommand.h"

#include "combat/equipment/EquipmentEngine.h"
#include "combat/equipment/EquipmentReactor.h"
#include "combat/equipment/EquipmentShield.h"
#include "combat/equipment/ShipStatsInitializer.h"
#include "combat/ship/Ship.h"
#include "core/player/IEquipmentProvider.h"
#include "core/services/ServiceLocator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/game/GameManager.h"

namespace Korvane {

void InitializeShipEquipmentCommand::Execute() {
    for (const EquipmentPtr& item : CollectItems()) CreateController(item);
    ApplyStats();
    for (const auto& controller : _controllers) {
        if (controller->HasCollider()) AddToHitShape(controller->Object());
    }
    Bind();
}

std::vector<EquipmentPtr> InitializeShipEquipmentCommand::CollectItems() const {
    std::vector<EquipmentPtr> items;
    for (int slot = 0; slot < std::ssize(_equipped); ++slot) {
        if (_equipped[slot] == -1) continue;
        const EquipmentPtr item = Service<IEquipmentProvider>().GetById(_equipped[slot]);
        if (!item) {
            Log::Error("The item {} in slot {} is unknown", _equipped[slot], slot);
        } else if (item->SlotById(slot)) {
            items.push_back(item);
        }
    }
    return items;
}

void InitializeShipEquipmentCommand::CreateController(const EquipmentPtr& item) {
    const auto part = item->Instantiate();
    const auto controller = part->Get<EquipmentControllerBase>();
    part->SetParent(_ship->Object());
    controller->Initialize(item);
    _controllers.push_back(controller);
}

void InitializeShipEquipmentCommand::ApplyStats() const {
    if (GameManager::Instance()->IsArenaMode()) {
        ArenaShipStatsInitializer(_controllers, _ship).Handle();
    } else {
        CampaignShipStatsInitializer(_controllers, _ship).Handle();
    }
}

void InitializeShipEquipmentCommand::AddToHitShape(const SceneObject& part) const {
    const auto picture = part.Get<SpriteRenderer>();
    if (!picture || !picture->Sprite) return;

    const auto hull = _ship->CachedCollider().As<PolygonCollider>();
    for (Polygon path : picture->Sprite->Outline()) {
        for (Vec2& point : path) point += part.LocalPosition();
        hull->AddPath(std::move(path));
    }
}

void InitializeShipEquipmentCommand::Bind() const {
    const SceneObject& hull = _ship->Object();
    const auto shields = hull.GetAllInChildren<EquipmentShield>();
    // The energy shield of the ship's systems is among these: it is no item and is bound already, so the first shield
    // that is an item becomes the ship's. Every shield is sized to the hull as fitted, the energy shield as well, or
    // it would not cover the parts that the items add.
    for (const auto& shield : shields) shield->AdaptSize();

    const auto item = std::ranges::find_if(shields, [](const auto& shield) { return shield->Equipment() != nullptr; });
    if (item != shields.end()) _ship->SetShield(*item);
    _ship->SetReactor(hull.GetInChildren<EquipmentReactor>());
    _ship->SetEngine(hull.GetInChildren<EquipmentEngine>());
}

}  // namespace Korvane
