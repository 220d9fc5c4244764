/*
 * Turns hover, press and enabled state into a look, and clicks into an event. Each change of state
 * ends in ShowState, which works out the whole look afresh from the flags. Disabling the button
 * makes its hit area inert as well.
 */
#include "engine/widgets/controls/Button.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/input/HitArea.h"
#include "engine/widgets/input/Interface.h"
#include "engine/widgets/pictures/Picture.h"

namespace Engine {
namespace {

constexpr float HoverBrightness = 1.14f;
constexpr float PressedBrightness = 0.72f;
constexpr float DisabledBrightness = 0.45f;

}  // namespace

void Button::Describe(Fields<Button>& fields) {
    fields.Add("OnClick", &Button::Clicked);
    fields.Add("Face", &Button::_face);
    fields.Add("HoverSprite", &Button::_hoverSprite);
    fields.Add("PressedSprite", &Button::_pressedSprite);
    fields.Add("DisabledSprite", &Button::_disabledSprite);
    fields.Add("Captions", &Button::_captions);
    fields.Add("DisabledColor", &Button::_disabledColor);
    fields.Add("HoverSound", &Button::_hoverSound);
    fields.Add("ClickSound", &Button::_clickSound);
}

Ref<Picture> Button::Face() const { return _face ? _face : Object().Get<Picture>(); }

void Button::OnDisable() {
    // Forgets both flags, so that a button disabled while held down does not come back looking
    // pressed.
    _isHovered = _isPressed = false;
    ShowState();
}

void Button::OnHover(bool isOver) {
    // A touch leaves its object hovered, which must not look as if the button had stuck.
    _isHovered = isOver && Interface::Scheme() != ControlScheme::Touch;
    if (_isHovered) InterfaceRoot::PlaySound(*this, _hoverSound);
    ShowState();
}

void Button::OnPress(bool isDown) {
    _isPressed = isDown;
    ShowState();
}

void Button::OnClick() {
    // Stops a click that is delivered although the button is disabled.
    if (!IsEnabled()) return;
    InterfaceRoot::PlaySound(*this, _clickSound);
    Clicked.Dispatch();
}

void Button::ShowState() {
    Object().GetOrAdd<HitArea>()->Inert = !IsEnabled();
    for (const auto& caption : _captions) {
        // Without a state tint the caption falls back to its authored colour.
        if (caption) caption->StateTint = IsEnabled() ? std::nullopt : std::optional(_disabledColor);
    }

    const auto face = Face();
    if (!face) return;
    const auto show = [&](Ref<Sprite> sprite, float brightness) {
        face->StateSprite = sprite;
        // A state's own sprite is shown at brightness 1, not lightened or darkened on top.
        face->StateBrightness = sprite ? 1 : brightness;
    };
    // The first match wins: a button both hovered and pressed, with no pressed sprite, shows at
    // 0.72.
    if (!IsEnabled()) {
        show(_disabledSprite, DisabledBrightness);
    } else if (_isPressed) {
        show(_pressedSprite, PressedBrightness);
    } else if (_isHovered) {
        show(_hoverSprite, HoverBrightness);
    } else {
        show(nullptr, 1);
    }
}

}  // namespace Engine
