#pragma once

#include <optional>

#include "core/events/EventManager.h"
#include "core/records/ShipSystemsType.h"

namespace Engine {
class AudioClip;
class Label;
}  // namespace Engine

namespace Korvane {

class MenuBase;

/// The screen on which materia buys the levels of the ship's systems.
class UIHangar : public Component, public IListener {
public:
    static void Describe(Fields<UIHangar>& fields);

    /// Buys the system's next level, if there is one and the player can pay for it. The button may be null.
    void CheckClick(ShipSystemsType systemType, Ref<SceneObject> buttonGO);
    void OnExitClick();

    void OnEvent(EVENT_TYPE eventType, Ref<Component> sender, const EventParam& param) override;

private:
    void OnEnable() override { SetMateriaText(); }
    void OnStart() override;

    template <ShipSystemsType System>
    void OnClickSystem();
    void SetMateriaText();
    void SetupRecomendations();
    void Celebrate(Ref<SceneObject> buttonGO);
    void ShowLevels();

    /// Shown when the screen is left.
    Ref<MenuBase> _lobbyView;
    Ref<Label> _materiaText;
    Ref<Label> _tooltipLocalizer;
    /// What the described system's levels give, in numbers.
    Ref<Label> _levelsLabel;
    std::optional<ShipSystemsType> _describedSystem;
    Ref<Template> _prefabParticle, _prefabParticleButton;
    Ref<SceneObject> _pointForParticle;
    Ref<AudioClip> _upgradeAudioClip, _notEnoughMateriaAudioClip;
    /// They steer a new player to the main weapon first, and then to the armour.
    Ref<SceneObject> _recomendationMainWeapon, _recomendationArmor;
};

}  // namespace Korvane
