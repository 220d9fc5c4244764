/*
 * Trades materia for components through a row of buttons, one for each kind, copied from a sample
 * at the start. The modal's enabled state doubles as the record of whether the panel is open. A
 * purchase goes straight to the player data, and the counter and buttons follow the signal for a
 * changed amount. A change of the current player puts the panel back to its closed state.
 */
#include "ui/hangar/workshop/MateriaSpender.h"

#include <fmt/format.h>

#include "core/player/PlayerDataFasade.h"
#include "core/services/ServiceLocator.h"
#include "core/settings/GameSettings.h"
#include "core/settings/Localizer.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/input/Interface.h"
#include "engine/widgets/input/Modal.h"
#include "engine/widgets/pictures/Picture.h"
#include "engine/widgets/text/Label.h"
#include "engine/widgets/tweeners/Tweener.h"
#include "ui/hangar/storage/ListControls.h"
#include "ui/widgets/LabelCounterEffect.h"

namespace Korvane {

void MateriaSpender::Describe(Fields<MateriaSpender>& fields) {
    fields.Add("_materiaCounter", &MateriaSpender::_materiaCounter);
    fields.Add("_spendBtnSample", &MateriaSpender::_spendBtnSample);
    fields.Add("_spendBtnsContainer", &MateriaSpender::_spendBtnsContainer);
    fields.Add("_openingTween", &MateriaSpender::_openingTween);
    fields.Add("_descriptionLabel", &MateriaSpender::_descriptionLabel);
    fields.Add("_modal", &MateriaSpender::_modal);
    fields.Handler("Show", &MateriaSpender::Show);
    fields.Handler("Close", &MateriaSpender::Close);
}

void MateriaSpender::OnEnable() {
    // The language may have changed since the last visit.
    InitDescription();
}

void MateriaSpender::OnStart() {
    // The buttons have to exist before the default state can hide them, and the signals are joined
    // last, when everything they touch is ready.
    CreateSpendBtns();
    InitDefaultState();
    Subscribe();
}

void MateriaSpender::CreateSpendBtns() {
    for (int kind = 0; kind < GameSettings::ComponentsVariations; ++kind) {
        const auto object = Instantiate(_spendBtnSample->Object(), _spendBtnsContainer->Object());
        object->SetName(fmt::format("Buy{}", kind));
        object->FindChild("Icon")->Get<Picture>()->SetSpriteName(fmt::format("BlueprintComponent{}", kind));
        _spendBtns.push_back(object->Get<Button>());
        // The kind is captured by value, so each button keeps its own number after the loop has
        // moved on.
        _spendBtns.back()->Clicked.Set(this, [kind] { CreateComponent(kind); });
    }
    // The sample leaves the list only after the last copy has been made from it.
    RemoveFromList(_spendBtnSample->Object());
}

void MateriaSpender::InitDescription() {
    const std::string text = Localizer::Get("MateriaSpendDescription");
    // The translated text is known only at run time, so its placeholders cannot be checked by the
    // compiler; a malformed one makes fmt throw.
    _descriptionLabel->SetText(fmt::format(fmt::runtime(text), GameSettings::MateriaToCreateComponent));
}

void MateriaSpender::InitDefaultState() {
    // The panel is closed at once, without playing the tween backwards, and the counter jumps to
    // its value instead of counting up to it.
    _openingTween->SetEnabled(false);
    _openingTween->ResetToBeginning();
    _modal->SetEnabled(false);
    _materiaCounter->SetValue(Service<PlayerDataFasade>().GetMateria());
    for (const auto& button : _spendBtns) button->Object().SetActive(false);
}

void MateriaSpender::Subscribe() {
    PlayerDataFasade& player = Service<PlayerDataFasade>();
    player.OnMateriaAmountChangedSignal.AddListener(this, &MateriaSpender::OnMateriaAmountChanged);
    player.OnCurrentPlayedIdxChangedSignal.AddListener(this, &MateriaSpender::InitDefaultState);
}

void MateriaSpender::Show() {
    _openingTween->PlayForward();
    _modal->SetEnabled(true);
    // The buttons are brought up to date first, so that the one hovered below is already active.
    ValidateBtns();
    if (IsMateriaEnough()) Interface::SetHovered(_spendBtns.front()->Object());
}

void MateriaSpender::Close() {
    _openingTween->PlayReverse();
    _modal->SetEnabled(false);
    const auto hovered = Interface::Hovered();
    // Hover and selection are dropped only if the pointer's target is one of the buttons being
    // closed; a target elsewhere is left alone.
    if (!hovered || !hovered->IsInside(_spendBtnsContainer->Object())) return;
    Interface::SetHovered(nullptr);
    Interface::SetSelected(nullptr);
}

bool MateriaSpender::IsOpen() const { return _modal->IsEnabled(); }

bool MateriaSpender::IsMateriaEnough() {
    return Service<PlayerDataFasade>().GetMateria() >= GameSettings::MateriaToCreateComponent;
}

void MateriaSpender::CreateComponent(int id) {
    // The price is checked here as well as by the buttons, because this function is static and can
    // be called without them.
    if (!IsMateriaEnough()) return;
    PlayerDataFasade& player = Service<PlayerDataFasade>();
    player.AddComponent(id, 1);
    player.SpendMateria(GameSettings::MateriaToCreateComponent);
    // Saving after both changes records the component together with its payment.
    player.Save();
}

void MateriaSpender::OnMateriaAmountChanged(int newValue) {
    _materiaCounter->SetValueAnimated(newValue);
    ValidateBtns();
}

void MateriaSpender::ValidateBtns() {
    // The buttons vanish together, since all kinds cost the same. At a price of 10, a player with
    // 25 can buy twice, and the 5 left hide the whole row.
    for (const auto& button : _spendBtns) button->Object().SetActive(IsMateriaEnough());
}

}  // namespace Korvane
