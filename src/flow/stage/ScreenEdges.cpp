/*
 * Places borders and triggers relative to the camera. The setters read the main camera's view
 * once, in OnStart, so a later change of its size is not picked up. The adapter works from the
 * camera controller's active limit instead.
 */
#include "flow/stage/ScreenEdges.h"

#include "engine/render/Camera.h"
#include "flow/camera/CameraController.h"

namespace Korvane {

void ShipBordersSetter::Describe(Fields<ShipBordersSetter>& fields) {
    fields.Add("_offset", &ShipBordersSetter::_offset);
    fields.Add("_upBorder", &ShipBordersSetter::_upBorder);
    fields.Add("_downBorder", &ShipBordersSetter::_downBorder);
    fields.Add("_leftBorder", &ShipBordersSetter::_leftBorder);
    fields.Add("_rightBorder", &ShipBordersSetter::_rightBorder);
}

void ShipBordersSetter::OnStart() {
    const auto camera = Camera::Main();
    const Rect frame = camera->View().Grown(_offset);
    _upBorder->SetPosition({frame.Center().x, frame.Max.y});
    _downBorder->SetPosition({frame.Center().x, frame.Min.y});
    _leftBorder->SetPosition({frame.Min.x, frame.Center().y});
    _rightBorder->SetPosition({frame.Max.x, frame.Center().y});
    // Attached after the borders have been placed in world coordinates.
    Object().SetParent(camera->Object());
}

void SpawnerActivationTriggerSetter::Describe(Fields<SpawnerActivationTriggerSetter>& fields) {
    fields.Add("_offset", &SpawnerActivationTriggerSetter::_offset);
}

void SpawnerActivationTriggerSetter::OnStart() {
    const Rect view = Camera::Main()->View();
    // With the top edge at 9 and an offset of 2, the object sits at 11.
    Object().SetPosition({view.Center().x, view.Max.y + _offset});
}

void ShipBorderAdapter::Describe(Fields<ShipBorderAdapter>& fields) {
    fields.Add("DefaultPosition", &ShipBorderAdapter::DefaultPosition);
}

void ShipBorderAdapter::AdaptToCamera() {
    // Adds to the stored default rather than to the current position, so repeated calls don't pile
    // up: a default x of 6 and an offset of 1.5 give 7.5 each time.
    Object().SetPosition({DefaultPosition.x + CameraController::Instance()->ActiveLimit.Offset, 0});
}

}  // namespace Korvane
