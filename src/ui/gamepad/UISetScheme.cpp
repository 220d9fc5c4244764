/*
 * Switches parts of a screen on or off to suit the input device in the user's profile. The base
 * class subscribes to scheme changes and answers each event by calling SetScheme, which the
 * derived classes implement with handlers, a picture or a label. The weapon label listens for one
 * more event, so that a changed key binding is shown too.
 */
#include "ui/gamepad/UISetScheme.h"

#include "core/settings/UserSettings.h"
#include "engine/widgets/pictures/Picture.h"
#include "engine/widgets/text/Label.h"

namespace Korvane {

namespace {

std::optional<KeyCode> KeyOf(ShipSystemsType system) {
    const InputProfile& profile = UserSettings::Instance().InputProfile;
    switch (system) {
        case ShipSystemsType::Lighting: return profile.FireLighting;
        case ShipSystemsType::Ray: return profile.FireRay;
        case ShipSystemsType::EnergyBomb: return profile.FireEnergyBomb;
        case ShipSystemsType::Mines: return profile.FireMines;
        case ShipSystemsType::EnergyShield: return profile.FireShield;
        // Other systems have no key here, and the weapon label then keeps the text it has.
        default: return std::nullopt;
    }
}

/// "1" for Alpha1.
std::string ShortName(KeyCode key) {
    constexpr std::string_view DigitPrefix = "Alpha";
    const std::string name = KeyName(key);
    return name.starts_with(DigitPrefix) ? name.substr(DigitPrefix.size()) : name;
}

}  // namespace

void UISetScheme::Describe(Fields<UISetScheme>& fields) { fields.Add("_inputMode", &UISetScheme::_inputMode); }

void UISetScheme::OnStart() {
    EventManager::Instance()->AddListener(EVENT_TYPE::UI_CHANGE_SCHEME_INPUT, this);
    // The event tells only of later changes, so the current scheme is applied once by hand.
    SetScheme();
}

bool UISetScheme::MatchesProfile() const {
    // Only gamepad or not gamepad matters: a part set to any other mode matches every profile mode
    // except Gamepad.
    return (UserSettings::Instance().InputProfile.Mode == InputMode::Gamepad) == (_inputMode == InputMode::Gamepad);
}

void UISetSchemeAction::Describe(Fields<UISetSchemeAction>& fields) {
    fields.Include<UISetScheme>();
    fields.Add("action", &UISetSchemeAction::action);
}

void UISetSchemeAction::SetScheme() {
    // Nothing is called when the device stops matching, so the handlers' effects are not undone
    // here.
    if (MatchesProfile()) action();
}

void UISetSchemeSprite::SetScheme() { Object().Get<Picture>()->SetEnabled(MatchesProfile()); }

void UISetSchemeText::SetScheme() { Object().Get<Label>()->SetEnabled(MatchesProfile()); }

void UISetSchemeWeapon::Describe(Fields<UISetSchemeWeapon>& fields) {
    fields.Include<UISetSchemeText>();
    fields.Add("_systemType", &UISetSchemeWeapon::_systemType);
}

void UISetSchemeWeapon::OnStart() {
    EventManager::Instance()->AddListener(EVENT_TYPE::UI_REFRESH_INPUT, this);
    // The base adds the scheme listener and makes the first SetScheme call. OnEvent does not look
    // at the event's type, so both subscriptions lead to the same refresh.
    UISetSchemeText::OnStart();
}

void UISetSchemeWeapon::SetScheme() {
    UISetSchemeText::SetScheme();
    if (const auto key = KeyOf(_systemType)) Object().Get<Label>()->SetText(ShortName(*key));
}

}  // namespace Korvane
