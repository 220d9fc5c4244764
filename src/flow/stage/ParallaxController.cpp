/*
 * Slides the sky layers sideways according to where the ship stands between the walls. OnStart
 * measures the walls and each layer's range once, and OnAfterFrame then places the layers from the
 * ship's current position. While there is no living ship, they stay where they are.
 */
#include "flow/stage/ParallaxController.h"

#include "combat/ship/Ship.h"
#include "engine/physics/Collider.h"
#include "flow/level/GameController.h"

namespace Korvane {

void ParallaxController::ParallaxLayer::Describe(Fields<ParallaxLayer>& fields) {
    fields.Add("Target", &ParallaxLayer::Target);
    fields.Add("MoveWidth", &ParallaxLayer::MoveWidth);
}

void ParallaxController::Describe(Fields<ParallaxController>& fields) {
    fields.Add("Layers", &ParallaxController::Layers);
    fields.Add("LeftBorder", &ParallaxController::LeftBorder);
    fields.Add("RightBorder", &ParallaxController::RightBorder);
}

void ParallaxController::OnStart() {
    if (!LeftBorder) LeftBorder = World::Find("Walls/Left")->Get<Collider>();
    if (!RightBorder) RightBorder = World::Find("Walls/Right")->Get<Collider>();
    _minPlayerX = LeftBorder->Bounds().Max.x;
    _playerMoveWidth = RightBorder->Bounds().Max.x - _minPlayerX;
    // The authored position becomes the middle of the range: at x 10 with a width of 4, MinX is 8.
    for (ParallaxLayer& layer : Layers) layer.MinX = layer.Target->Position().x - layer.MoveWidth / 2;
}

void ParallaxController::OnAfterFrame() {
    if (!Target) Target = GameController::Instance()->GetLocalPlayerShip();
    if (!Target || !Target->IsAlive()) return;

    const float share = Share(Target->Object().Position().x - _minPlayerX, _playerMoveWidth);
    for (const ParallaxLayer& layer : Layers) {
        // For that layer, a share of 0 gives 12, 0.5 gives 10 and 1 gives 8, so it moves against
        // the ship.
        layer.Target->SetPosition({(1 - share) * layer.MoveWidth + layer.MinX, layer.Target->Position().y});
    }
}

}  // namespace Korvane
