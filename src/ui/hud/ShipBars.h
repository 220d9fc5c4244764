#pragma once

#include <vector>

#include "ui/hud/ShipBarBaseView.h"

namespace Engine {
class Animator;
class Picture;
}  // namespace Engine

namespace Korvane {

class EquipmentReactor;
class EquipmentShield;

/// The ship's health. Its animator gets the share that is left as "HP".
class ShipHpView : public ShipBarBaseView {
public:
    static void Describe(Fields<ShipHpView>& fields);

    void Initialize(Ref<Ship> ship) override;
    void SetValues(float value, float max, bool animated) override;
    void Disable() override;

    Ref<Animator> RedAnimator;

private:
    void OnHealthChanged(float health);
};

/// The value of the ship's shield.
class ShipShieldView : public ShipBarBaseView {
public:
    static void Describe(Fields<ShipShieldView>& fields);

    void Initialize(Ref<Ship> ship) override;
    void Disable() override;

private:
    void OnValueChanged(float value);

    Ref<EquipmentShield> _shield;
};

/// The reactor's charge, which blinks when a gun finds too little of it.
class EnergyBarView : public ShipBarBaseView {
public:
    static void Describe(Fields<EnergyBarView>& fields);

    void Initialize(Ref<Ship> ship) override;
    void Disable() override;

    Ref<Picture> Foreground;

private:
    void OnLevelChanged(float level);

    Ref<EquipmentReactor> _reactor;
};

/// The guns' heat, hidden until it is revealed. Its animators get the share of the limit as "Overheat".
class OverheatBarView : public ShipBarBaseView {
public:
    static void Describe(Fields<OverheatBarView>& fields);

    void Initialize(Ref<Ship> ship) override;
    void SetValues(float value, float max, bool animated) override;
    void Disable() override;
    void Show() override;

    Color NormalColor;
    Color OverheatColor;
    std::vector<Ref<Animator>> SparkleAnimators;
    Ref<Picture> Sprite;

private:
    void OnStart() override;

    bool _isRevealed = false;
};

}  // namespace Korvane
