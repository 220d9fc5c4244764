#include "ui/options/VideoSettingsDialog.h"

#include "core/events/EventManager.h"
#include "core/utils/Approximately.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace Korvane {

namespace {

std::string TextOf(Resolution size) { return fmt::format("{} x {}", size.Width, size.Height); }

}  // namespace

bool VideoSettingsDialog::AspectData::IsAvailable() const {
    const Vec2 view = Camera::Main()->View().Size();
    return Approximately(Aspect, view.x / view.y);
}

void VideoSettingsDialog::Describe(Fields<VideoSettingsDialog>& fields) {
    fields.Include<OptionsDialog>();
    fields.Add("QualityList", &VideoSettingsDialog::QualityList);
    fields.Add("ResolutionsList", &VideoSettingsDialog::ResolutionsList);
    fields.Add("AspectList", &VideoSettingsDialog::AspectList);
    fields.Add("FramerateList", &VideoSettingsDialog::FramerateList);
    fields.Add("FullscreenToggle", &VideoSettingsDialog::FullscreenToggle);
    fields.Add("PostprocessingToggle", &VideoSettingsDialog::PostprocessingToggle);
    fields.Add("VSyncToggle", &VideoSettingsDialog::VSyncToggle);
    fields.Add("ResolutionModeLabel", &VideoSettingsDialog::ResolutionModeLabel);
    fields.Add("AspectsModeLabel", &VideoSettingsDialog::AspectsModeLabel);
    fields.Add("QualityModeLabel", &VideoSettingsDialog::QualityModeLabel);
    fields.Add("FramerateModeLabel", &VideoSettingsDialog::FramerateModeLabel);
    fields.Add("FramerateButton", &VideoSettingsDialog::FramerateButton);
}

void VideoSettingsDialog::OnCreate() {
    RefreshAspects();
    FillQualities();
    FramerateList->SetValueSilently(std::to_string(Settings().MaxFramerate));
    VSyncToggle->SetValueSilently(Settings().UseVSync);
    FullscreenToggle->SetValueSilently(Settings().FullscreenMode);
    PostprocessingToggle->SetValueSilently(Settings().PostprocessingMode);
    ShowChoices();
    ListenToControls();
}

void VideoSettingsDialog::RefreshAspects() {
    AspectList->Clear();
    AspectData currendAspect = Aspects.front();
    for (const AspectData& entry : Aspects) {
        AspectList->AddItem(std::string(entry.Label), entry);
        if (Approximately(entry.Aspect, Settings().CurrentAspect())) currendAspect = entry;
    }
    AspectList->SetValueSilently(std::string(currendAspect.Label));
    RefreshResolutions();
}

void VideoSettingsDialog::RefreshResolutions() {
    // The engine lists no size twice, and always the present one.
    ResolutionsList->Clear();
    for (const Resolution size : Screen::Resolutions()) ResolutionsList->AddItem(TextOf(size), size);
    ResolutionsList->SetValueSilently(TextOf({Screen::Width(), Screen::Height()}));
}

void VideoSettingsDialog::FillQualities() {
    const auto names = Screen::QualityNames();
    for (int level = 0; level < std::ssize(names); ++level) {
        QualityList->AddItem(fmt::format("Quality{}", names[level]), level);
    }
    QualityList->SetValueSilently(QualityList->Items().at(Screen::QualityLevel()));
}

void VideoSettingsDialog::ListenToControls() {
    FullscreenToggle->Changed.Set(this, &VideoSettingsDialog::OnFullscreenToggled);
    AspectList->Changed.Set(this, &VideoSettingsDialog::OnAspectChosen);
    ResolutionsList->Changed.Add(this, &VideoSettingsDialog::ShowChoices);
    QualityList->Changed.Add(this, &VideoSettingsDialog::OnQualityChosen);
    FramerateList->Changed.Add(this, &VideoSettingsDialog::OnFramerateChosen);
    VSyncToggle->Changed.Add(this, &VideoSettingsDialog::OnVSyncToggled);
    PostprocessingToggle->Changed.Add(this, &VideoSettingsDialog::OnPostprocessingToggled);
}

void VideoSettingsDialog::ShowChoices() {
    ResolutionModeLabel->SetText(ResolutionsList->Value());
    AspectsModeLabel->SetText(AspectList->Value());
    QualityModeLabel->SetKey(QualityList->Value());
    FramerateModeLabel->SetText(FramerateList->Value());
    FramerateButton->SetEnabled(!Settings().UseVSync);
}

void VideoSettingsDialog::OnFramerateChosen() {
    Settings().MaxFramerate = std::stoi(FramerateList->Value());
    ApplyPacing();
    ShowChoices();
}

void VideoSettingsDialog::OnVSyncToggled() {
    Settings().UseVSync = VSyncToggle->Value();
    ApplyPacing();
    ShowChoices();
    Settings().Save();
}

void VideoSettingsDialog::ApplyPacing() {
    Screen::SetFrameRateCap(Settings().MaxFramerate);
    Screen::SetVSync(Settings().UseVSync);
}

void VideoSettingsDialog::OnFullscreenToggled() {
    Settings().FullscreenMode = FullscreenToggle->Value();
    Settings().Save();
}

void VideoSettingsDialog::OnPostprocessingToggled() {
    const bool isOn = PostprocessingToggle->Value();
    Settings().PostprocessingMode = isOn;
    EventManager::Instance()->PostNotification(EVENT_TYPE::TOGGLE_POSTPROCESSING, this, isOn);
    Settings().Save();
}

void VideoSettingsDialog::OnAspectChosen() {
    Settings().SetCurrentAspect(AspectList->Data<AspectData>().value().Aspect);
    RefreshResolutions();
    ShowChoices();
    Settings().Save();
}

void VideoSettingsDialog::OnQualityChosen() {
    Screen::SetQualityLevel(QualityList->Data<int>().value());
    ShowChoices();
}

void VideoSettingsDialog::OnClosed() {
    if (const auto size = ResolutionsList->Data<Resolution>()) Screen::SetResolution(*size, Settings().FullscreenMode);
    Settings().Save();
}

}  // namespace Korvane
