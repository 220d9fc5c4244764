#pragma once

#include "core/events/EventManager.h"
#include "core/records/ShipSystemsType.h"
#include "engine/widgets/input/InterfaceListener.h"

namespace Engine {
class Button;
class Label;
class Picture;
class ProgressBar;
}  // namespace Engine

namespace Korvane {

/// Shows one system's level and the price of the next; grey while the system has not been bought.
class UIHangarSystem : public Component, public IListener {
public:
    static void Describe(Fields<UIHangarSystem>& fields);

    void OnEvent(EVENT_TYPE, Ref<Component>, const EventParam&) override { Refresh(); }

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnStart() override;
    void Refresh();

    ShipSystemsType _systemType = ShipSystemsType::Armor;
    Ref<ProgressBar> _progressSlider;
    Ref<Label> _levelText, _priceText;
    Color _affordableColor, _tooDearColor;
    /// Gives way to `_completeMark` at the last level.
    Ref<Button> _button;
    Ref<SceneObject> _completeMark;
    /// The system's picture.
    Ref<Picture> _uiSprite;
};

/// Has the screen describe a system while its object is hovered.
class UIHangarWeaponButton : public Component, public InterfaceListener {
public:
    static void Describe(Fields<UIHangarWeaponButton>& fields);

    void OnClick() override { OnHover(true); }
    void OnHover(bool isOver) override;

    ShipSystemsType SystemType() const { return _systemType; }

private:
    ShipSystemsType _systemType = ShipSystemsType::MainWeapon;
};

}  // namespace Korvane
