/*
 * Keeps an on/off value and drives its tweeners to match, while a radio toggle that goes on
 * switches off its radio siblings. Clicks go through SetValue, which animates and dispatches;
 * creation and silent changes jump straight to the end state.
 */
#include "engine/widgets/controls/Toggle.h"

#include "engine/widgets/input/HitArea.h"
#include "engine/widgets/tweeners/Tweener.h"

namespace Engine {

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Add("Value", &Toggle::_value);
    fields.Add("Radio", &Toggle::_radio);
    fields.Add("Tweeners", &Toggle::_tweeners);
    fields.Add("OnChange", &Toggle::Changed);
    fields.Handler("SetValue", &Toggle::SetValue);
}

void Toggle::SetValue(bool value) {
    if (value == _value) return;
    _value = value;
    // Rivals reads the value just set. A rival set to false has no rivals of its own, so the calls
    // go one level deep, and rivals report their change before this toggle does.
    for (const auto& rival : Rivals()) rival->SetValue(false);
    Show(true);
    Changed.Dispatch();
}

void Toggle::SetValueSilently(bool value) {
    _value = value;
    for (const auto& rival : Rivals()) rival->SetValueSilently(false);
    Show(false);
}

void Toggle::OnCreate() {
    Object().GetOrAdd<HitArea>();
    Show(false);
}

void Toggle::OnClick() {
    // A radio toggle asks for true each time, so clicking one that is on changes nothing.
    if (IsEnabled()) SetValue(_radio || !_value);
}

void Toggle::Show(bool animated) {
    for (const auto& tweener : _tweeners) {
        tweener->SetEnabled(false);
        animated ? tweener->Play(_value) : tweener->SetProgress(_value ? 1 : 0);
    }
}

/// The toggles that have to go off because this one is on.
std::vector<Ref<Toggle>> Toggle::Rivals() const {
    std::vector<Ref<Toggle>> rivals;
    if (!_radio || !_value || !Object().Parent()) return rivals;
    for (const auto& sibling : Object().Parent()->Children()) {
        const auto toggle = sibling->Get<Toggle>();
        if (toggle && toggle != this && toggle->_radio) rivals.push_back(toggle);
    }
    return rivals;
}

}  // namespace Engine
