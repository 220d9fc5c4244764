/*
 * Shows or hides the shared wave on hover and drag, and rounds the picture's size after each
 * event. Under touch, hovering only hides the wave, while dragging can show it.
 */
#include "ui/widgets/HoverTrigger.h"

#include "engine/widgets/input/Interface.h"
#include "engine/widgets/pictures/Picture.h"
#include "ui/widgets/HoverAnimationView.h"

namespace Korvane {

void HoverTrigger::OnHover(bool isOver) { OnDragOver(isOver && Interface::Scheme() != ControlScheme::Touch); }

void HoverTrigger::OnDragOver(bool isOver) {
    isOver ? HoverAnimationView::Show(Object()) : HoverAnimationView::Hide();
    SnapSprite();
}

void HoverTrigger::SnapSprite() {
    if (const auto sprite = Object().Get<Picture>()) sprite->SetSize(glm::round(sprite->Size()));
}

}  // namespace Korvane
