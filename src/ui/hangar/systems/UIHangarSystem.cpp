/*
 * Keeps a system's entry in step with the save and has hovered buttons announce their tooltip.
 * Refresh() derives all that the entry shows from the saved level and the player's materia; it
 * runs when the entry is enabled and again on each refresh event, so the entry holds no copy that
 * could go stale.
 */
#include "ui/hangar/systems/UIHangarSystem.h"

#include <fmt/format.h>

#include "combat/systems/ShipSystemsController.h"
#include "core/player/PlayerDataFasade.h"
#include "core/records/SaveData.h"
#include "core/services/ServiceLocator.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "engine/widgets/pictures/Picture.h"
#include "engine/widgets/text/Label.h"

namespace Korvane {

void UIHangarSystem::Describe(Fields<UIHangarSystem>& fields) {
    fields.Add("_systemType", &UIHangarSystem::_systemType);
    fields.Add("_progressSlider", &UIHangarSystem::_progressSlider);
    fields.Add("_levelText", &UIHangarSystem::_levelText);
    fields.Add("_priceText", &UIHangarSystem::_priceText);
    fields.Add("_affordableColor", &UIHangarSystem::_affordableColor);
    fields.Add("_tooDearColor", &UIHangarSystem::_tooDearColor);
    fields.Add("_button", &UIHangarSystem::_button);
    fields.Add("_completeMark", &UIHangarSystem::_completeMark);
    fields.Add("_uiSprite", &UIHangarSystem::_uiSprite);
}

// Both ends are the same grey, so the gradient acts as a flat tint, which Refresh() merely
// switches on or off.
void UIHangarSystem::OnCreate() { _uiSprite->GradientTop = _uiSprite->GradientBottom = {0.5f, 0.5f, 0.5f, 1}; }

void UIHangarSystem::OnStart() { EventManager::Instance()->AddListener(EVENT_TYPE::UI_REFRESH_HANGAR_SYSTEMS, this); }

void UIHangarSystem::Refresh() {
    const auto systems = ShipSystemsController::Instance();
    const int levels = systems->GetMaxLevelForSystem(_systemType);
    // Turns the saved level into the number of levels owned: -1 gives 0, 0 gives 1, and with 5
    // levels a saved 4 or higher gives 5. As saved levels count from 0, this number is also the
    // index of the next level, whose price is asked for below.
    const int shown = std::min(SaveData::Instance().GetLevelShipSystem(_systemType), levels - 1) + 1;
    const int price = systems->GetPriceLevelForSystem(_systemType, shown);

    _progressSlider->SetValue(Share(shown, levels));
    _levelText->SetText(std::to_string(shown));
    _priceText->SetText(std::to_string(price));
    _priceText->Tint = price <= Service<PlayerDataFasade>().GetMateria() ? _affordableColor : _tooDearColor;
    _button->Object().SetActive(shown < levels);
    _completeMark->SetActive(shown == levels);
    _uiSprite->UseGradient = shown == 0;
}

void UIHangarWeaponButton::Describe(Fields<UIHangarWeaponButton>& fields) {
    fields.Add("_systemType", &UIHangarWeaponButton::_systemType);
}

void UIHangarWeaponButton::OnHover(bool isOver) {
    const std::string key = isOver ? fmt::format("TooltipHangar{}", EnumName(_systemType)) : "EmptyKey";
    EventManager::Instance()->PostNotification(EVENT_TYPE::UI_HANGAR_SET_TOOLTIP_LOCALIZE, this, key);
}

}  // namespace Korvane
