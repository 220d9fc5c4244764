/*
 * Turns the pivot each frame, sets the widget's own rotation back to zero, and draws it two depths
 * lower while it is above the pivot.
 */
#include "ui/widgets/Orbit2D.h"

namespace Korvane {

void Orbit2D::Describe(Fields<Orbit2D>& fields) {
    fields.Add("PivotObject", &Orbit2D::PivotObject);
    fields.Add("Speed", &Orbit2D::Speed);
}

void Orbit2D::OnStart() {
    _widget = Object().Get<Widget>();
    InitialDepth = _widget->Depth;
}

void Orbit2D::OnFrame() {
    constexpr int DepthBehind = 2;
    PivotObject->Rotate(Speed * Time::Delta());
    Object().SetRotation(0);
    const bool isFar = Object().Position().y > PivotObject->Position().y;
    // With an initial depth of 10, that is 8 on the far half and 10 on the near one.
    _widget->Depth = isFar ? InitialDepth - DepthBehind : InitialDepth;
}

}  // namespace Korvane
