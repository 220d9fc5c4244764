/*
 * Edits the language, difficulty, aids and cursor directly in the settings, as each control
 * changes. Opening fills the lists and sets the controls silently before a listener is attached,
 * so loading triggers no writes. The cursor sample is drawn from the settings, not from the
 * sliders. Closing initializes the localizer again, then saves and updates the cursor.
 */
#include "ui/options/GameSettingsDialog.h"

#include "core/events/SignalProvider.h"
#include "core/utils/Utils.h"
#include "engine/content/EnumNames.h"

namespace Korvane {

namespace {

using Lanuages = Localizer::Lanuages;

// Keeps the slider from storing a zero scale: a value of 0 is stored as 0.01.
constexpr float SmallestCursorScale = 0.01f;

// Text keys are built from enum names, so English gives EnglishLabel and Easy gives
// DifficultyEasy. Renaming an enumerator changes the key that is looked up.
std::string KeyOf(Lanuages language) { return fmt::format("{}Label", EnumName(language)); }
std::string KeyOf(GameDifficulty difficulty) { return fmt::format("Difficulty{}", EnumName(difficulty)); }

// Each item carries its enum value as data, while the current one is selected by key, so both must
// be built by the same KeyOf.
template <class Enum>
void Fill(PopupList& list, std::initializer_list<Enum> choices, Enum current) {
    list.Clear();
    for (const Enum choice : choices) list.AddItem(KeyOf(choice), choice);
    list.SetValueSilently(KeyOf(current));
}

template <class Enum>
void TakeChoice(const PopupList& list, Enum& setting) {
    // A selection without data leaves the setting as it was.
    setting = list.Data<Enum>().value_or(setting);
}

}  // namespace

void GameSettingsDialog::Describe(Fields<GameSettingsDialog>& fields) {
    fields.Include<OptionsDialog>();
    fields.Add("LangList", &GameSettingsDialog::LangList);
    fields.Add("DifficultyList", &GameSettingsDialog::DifficultyList);
    fields.Add("NotValidNote", &GameSettingsDialog::NotValidNote);
    fields.Add("CursorSizeSlider", &GameSettingsDialog::CursorSizeSlider);
    fields.Add("CursorColorSlider", &GameSettingsDialog::CursorColorSlider);
    fields.Add("AutofireToggle", &GameSettingsDialog::AutofireToggle);
    fields.Add("CursorConfinedToggle", &GameSettingsDialog::CursorConfinedToggle);
    fields.Add("ShipHighlightToggle", &GameSettingsDialog::ShipHighlightToggle);
    fields.Add("CursorSample", &GameSettingsDialog::CursorSample);
}

void GameSettingsDialog::OnCreate() {
    FillLists();
    NotValidNote->SetActive(Utils::IsGameScene());

    CursorConfinedToggle->SetValueSilently(Settings().CursorConfined);
    CursorSizeSlider->SetValueSilently(Settings().CursorScale);
    CursorColorSlider->SetValueSilently(Settings().CursorColorHue);
    ShipHighlightToggle->SetValueSilently(Settings().UseShipHighlight);
    AutofireToggle->SetValueSilently(Settings().UseAutofire);
    ShowCursorSample();

    ListenToControls();
}

void GameSettingsDialog::FillLists() {
    using enum GameDifficulty;
    // The choices are listed by hand, so a new enumerator is not offered until it is added here.
    Fill(*LangList, {Lanuages::English, Lanuages::Russian, Lanuages::Chinese}, Settings().Language);
    Fill(*DifficultyList, {Easy, Normal, Hard}, Settings().Difficulty);
}

void GameSettingsDialog::ListenToControls() {
    AutofireToggle->Changed.Set(this, [this] { Settings().UseAutofire = AutofireToggle->Value(); });
    CursorConfinedToggle->Changed.Set(this, [this] { Settings().CursorConfined = CursorConfinedToggle->Value(); });
    ShipHighlightToggle->Changed.Set(this, [this] {
        Settings().UseShipHighlight = ShipHighlightToggle->Value();
        // Dispatched after the setting is stored, so that listeners which read it get the new
        // value.
        SignalProvider::UpdateShipHighlightSignal().Dispatch();
    });

    LangList->Changed.Add(this, [this] { TakeChoice(*LangList, Settings().Language); });
    DifficultyList->Changed.Add(this, [this] { TakeChoice(*DifficultyList, Settings().Difficulty); });

    CursorSizeSlider->Changed.Add(this, [this] {
        Settings().CursorScale = std::max(CursorSizeSlider->Value(), SmallestCursorScale);
        ShowCursorSample();
    });
    CursorColorSlider->Changed.Add(this, [this] {
        Settings().CursorColorHue = CursorColorSlider->Value();
        ShowCursorSample();
    });
}

// A 64 by 64 sprite at scale 0.75 is drawn 48 by 48; at 0.01 the product 0.64 floors to 0 and is
// raised to 1.
void GameSettingsDialog::ShowCursorSample() {
    // A picture without a size would take its sprite's own.
    CursorSample->SetSize(glm::max(glm::floor(CursorSample->NaturalSize() * Settings().CursorScale), Vec2(1)));
    CursorSample->Tint = Settings().GetCursorColor();
}

void GameSettingsDialog::OnClosed() {
    Localizer::Initialize();
    SaveAndUpdateCursor();
}

}  // namespace Korvane
