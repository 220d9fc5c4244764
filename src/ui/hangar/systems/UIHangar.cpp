/*
 * Sells system levels for materia and describes the system under the mouse. Each click handler is
 * one instance of a template that passes its system to CheckClick(), which checks the level and
 * the price, then saves the purchase and brings the labels and hints up to date. The system
 * entries hear of a purchase through an event, and the weapon buttons send their hovers here
 * through another. `_describedSystem` links the two paths: a hover sets it, and a purchase reads
 * it to renew the numbers on display.
 */
#include "ui/hangar/systems/UIHangar.h"

#include "combat/systems/ShipSystemsController.h"
#include "core/audio/SoundPlayer.h"
#include "core/player/PlayerDataFasade.h"
#include "core/records/SaveData.h"
#include "core/services/IAchievementManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/audio/AudioClip.h"
#include "engine/widgets/input/Interface.h"
#include "engine/widgets/text/Label.h"
#include "ui/dialogs/MenuBase.h"
#include "ui/hangar/systems/SystemFigures.h"
#include "ui/hangar/systems/UIHangarSystem.h"

namespace Korvane {
namespace {

using enum ShipSystemsType;

int LevelOf(ShipSystemsType systemType) { return SaveData::Instance().GetLevelShipSystem(systemType); }

}  // namespace

template <ShipSystemsType System>
void UIHangar::OnClickSystem() {
    // The handlers take no arguments, so the button is taken to be whatever is hovered at the
    // click; that may be null.
    CheckClick(System, Interface::Hovered());
}

void UIHangar::Describe(Fields<UIHangar>& fields) {
    fields.Add("_lobbyView", &UIHangar::_lobbyView);
    fields.Add("_materiaText", &UIHangar::_materiaText);
    fields.Add("_tooltipLocalizer", &UIHangar::_tooltipLocalizer);
    fields.Add("_levelsLabel", &UIHangar::_levelsLabel);
    fields.Add("_prefabParticle", &UIHangar::_prefabParticle);
    fields.Add("_prefabParticleButton", &UIHangar::_prefabParticleButton);
    fields.Add("_pointForParticle", &UIHangar::_pointForParticle);
    fields.Add("_upgradeAudioClip", &UIHangar::_upgradeAudioClip);
    fields.Add("_notEnoughMateriaAudioClip", &UIHangar::_notEnoughMateriaAudioClip);
    fields.Add("_recomendationMainWeapon", &UIHangar::_recomendationMainWeapon);
    fields.Add("_recomendationArmor", &UIHangar::_recomendationArmor);
    fields.Handler("OnClickMainWeapon", &UIHangar::OnClickSystem<MainWeapon>);
    fields.Handler("OnClickRockets", &UIHangar::OnClickSystem<Rockets>);
    fields.Handler("OnClickPlasmaGun", &UIHangar::OnClickSystem<PlasmaGun>);
    fields.Handler("OnClickArmor", &UIHangar::OnClickSystem<Armor>);
    fields.Handler("OnClickLives", &UIHangar::OnClickSystem<Resurrection>);
    fields.Handler("OnClickLighting", &UIHangar::OnClickSystem<Lighting>);
    fields.Handler("OnClickRay", &UIHangar::OnClickSystem<Ray>);
    fields.Handler("OnClickEnergyBomb", &UIHangar::OnClickSystem<EnergyBomb>);
    fields.Handler("OnClickMines", &UIHangar::OnClickSystem<Mines>);
    fields.Handler("OnClickEnergyShield", &UIHangar::OnClickSystem<EnergyShield>);
    fields.Handler("OnExitClick", &UIHangar::OnExitClick);
}

void UIHangar::OnStart() {
    EventManager::Instance()->AddListener(EVENT_TYPE::UI_HANGAR_SET_TOOLTIP_LOCALIZE, this);
    SetupRecomendations();
}

void UIHangar::OnEvent(EVENT_TYPE, Ref<Component> sender, const EventParam& param) {
    _tooltipLocalizer->SetKey(param.As<std::string>());
    const auto button = sender.As<UIHangarWeaponButton>();
    // A button that loses the hover posts "EmptyKey", which clears the described system just as a
    // sender of another type does.
    _describedSystem =
        button && param.As<std::string>() != "EmptyKey" ? std::optional(button->SystemType()) : std::nullopt;
    ShowLevels();
}

void UIHangar::ShowLevels() {
    if (!_levelsLabel) return;
    _levelsLabel->SetText(_describedSystem ? SystemLevelsText(*_describedSystem, LevelOf(*_describedSystem)) : "");
}

void UIHangar::CheckClick(ShipSystemsType systemType, Ref<SceneObject> buttonGO) {
    const auto systems = ShipSystemsController::Instance();
    const int level = LevelOf(systemType);
    // Levels count from 0, with -1 for a system not bought. With 5 levels, a saved 4 stops here,
    // while -1 goes on to buy level 0.
    if (level >= systems->GetMaxLevelForSystem(systemType) - 1) return;

    PlayerDataFasade& player = Service<PlayerDataFasade>();
    const int price = systems->GetPriceLevelForSystem(systemType, level + 1);
    if (player.GetMateria() < price) return SoundPlayer::Instance()->PlayUISound(_notEnoughMateriaAudioClip);

    // The level and the materia both change before anything is shown or saved, so that the labels,
    // the save and the entries that refresh on the event all see the finished purchase.
    SaveData::Instance().IncreaseLevelShipSystem(systemType);
    player.AddMateria(-price);
    SetMateriaText();
    SetupRecomendations();
    ShowLevels();
    SaveData::Save();
    EventManager::Instance()->PostNotification(EVENT_TYPE::UI_REFRESH_HANGAR_SYSTEMS, this);
    Celebrate(buttonGO);
    Achiever().ReportUpgradeSystem();
}

void UIHangar::OnExitClick() {
    Object().SetActive(false);
    _lobbyView->Show();
}

void UIHangar::SetMateriaText() { _materiaText->SetText(std::to_string(Service<PlayerDataFasade>().GetMateria())); }

void UIHangar::SetupRecomendations() {
    // Level 0 still counts as not upgraded. Once the weapon reaches level 1 its hint gives way to
    // the armour's, which lasts while the armour is at level 0, so the two never show together.
    const bool weaponIsUpgraded = LevelOf(MainWeapon) > 0;
    _recomendationMainWeapon->SetActive(!weaponIsUpgraded);
    _recomendationArmor->SetActive(weaponIsUpgraded && LevelOf(Armor) == 0);
}

void UIHangar::Celebrate(Ref<SceneObject> buttonGO) {
    Instantiate(_prefabParticle, _pointForParticle->Position());
    if (buttonGO) Instantiate(_prefabParticleButton, buttonGO->Position());
    SoundPlayer::Instance()->PlayUISound(_upgradeAudioClip);
}

}  // namespace Korvane
