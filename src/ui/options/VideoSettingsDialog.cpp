/*
 * Lets the player choose the window's shape and size, the quality, the frame pacing and the
 * postprocessing. OnCreate fills the controls from the screen and the settings, silently, and only
 * then attaches the listeners. The chosen aspect decides which sizes the resolution list holds, so
 * RefreshAspects ends in RefreshResolutions, and a new aspect refills that list. ShowChoices
 * copies the chosen rows to the labels and greys out what does not apply.
 */
#include "ui/options/VideoSettingsDialog.h"

#include <algorithm>
#include <cmath>

#include "core/events/EventManager.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace Korvane {

namespace {

std::string TextOf(Resolution size) { return fmt::format("{} x {}", size.Width, size.Height); }

/// The long side over the short, whichever way the sides were given.
float Upright(float aspect) { return aspect < 1 ? 1 / aspect : aspect; }

/// Equal within what whole pixels allow.
bool IsSameShape(float aspect, float other) {
    // The margin is one percent of the first shape. 1366 x 768 is about 1.7786 and passes for
    // 1.7778, where the margin is 0.0178; 1.6 and 1.5 stay apart, being 0.1 from each other with a
    // margin of 0.016.
    return std::abs(Upright(aspect) - Upright(other)) <= 0.01f * Upright(aspect);
}

}  // namespace

bool VideoSettingsDialog::AspectData::IsAvailable() const {
    const Vec2 view = Camera::Main()->View().Size();
    return IsSameShape(Aspect, view.x / view.y);
}

// Compares a trial window with the box that the game would be drawn in. A width of 900 gives every
// entry of Aspects a whole height, such as 1600 for "16 : 9" and 1125 for "5 : 4". Rounding keeps
// a float error from costing a pixel, as a plain cast could.
bool VideoSettingsDialog::AspectData::FillsTheWindow() const {
    constexpr int width = 900;
    const Resolution window{width, static_cast<int>(std::lround(width * Aspect))};
    return Screen::ViewportIn(window) == PixelBox{0, 0, window.Width, window.Height};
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
    // Needs the lists filled and set, since it copies their values to the labels.
    ShowChoices();
    ListenToControls();
}

void VideoSettingsDialog::RefreshAspects() {
    AspectList->Clear();
    // The first entry stands when the current aspect matches none of those offered.
    AspectData currendAspect = Aspects.front();
    for (const AspectData& entry : Aspects) {
        if (!entry.FillsTheWindow()) continue;
        AspectList->AddItem(std::string(entry.Label), entry);
        if (IsSameShape(entry.Aspect, Settings().CurrentAspect())) currendAspect = entry;
    }
    AspectList->SetValueSilently(std::string(currendAspect.Label));
    // Comes after the aspect is set, because it reads the shape from that list.
    RefreshResolutions(true);
}

void VideoSettingsDialog::RefreshResolutions(bool withPresent) {
    // The engine lists no size twice.
    ResolutionsList->Clear();
    // Without a chosen aspect, the first entry's shape is used.
    const float shape = AspectList->Data<AspectData>().value_or(Aspects.front()).Aspect;
    std::vector<Resolution> sizes = Screen::Resolutions(shape);
    // In full screen, the window is the one that the player would leave it for.
    const Resolution present =
        Screen::IsFullScreen() ? Screen::WindowedSize() : Resolution{Screen::Width(), Screen::Height()};
    // A window that the player has shaped by hand, to no shape on offer, keeps its size and shows it until another
    // shape or size is chosen: a look at the tab must not change the window.
    if (withPresent && std::ranges::find(sizes, present) == sizes.end()) {
        // upper_bound needs the sizes in ascending order, and inserting at its result keeps them
        // so.
        sizes.insert(std::ranges::upper_bound(sizes, present), present);
    }
    for (const Resolution size : sizes) ResolutionsList->AddItem(TextOf(size), size);
    // ranges::min must not be given an empty range.
    if (sizes.empty()) return;

    // The present size when it is listed; otherwise the one nearest it in height, so that a new shape keeps the
    // window about as tall as it was.
    const bool isListed = std::ranges::find(sizes, present) != sizes.end();
    // For a window 1600 high and sizes 1200 and 1500 high, the distances are 400 and 100, so 1500
    // is picked. On a tie the earlier size wins.
    const auto nearest = std::ranges::min(
        sizes, {}, [height = present.Height](Resolution size) { return std::abs(size.Height - height); });
    ResolutionsList->SetValueSilently(TextOf(isListed ? present : nearest));
}

void VideoSettingsDialog::FillQualities() {
    const auto names = Screen::QualityNames();
    // Rows are added in level order to a list not cleared here, so this runs once, and the level
    // doubles as the row's index below.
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
    // The quality rows hold text keys, "Quality" and the level's name, hence SetKey; the other
    // lists' rows are shown as they are.
    QualityModeLabel->SetKey(QualityList->Value());
    FramerateModeLabel->SetText(FramerateList->Value());
    // Vertical sync ties the pace to the display, so the cap cannot be chosen meanwhile.
    FramerateButton->SetEnabled(!Settings().UseVSync);
    // Full screen takes the whole display, so the window's shape and size wait, greyed, until it is off again.
    for (const auto& list : {AspectList, ResolutionsList}) {
        list->Object().Get<Button>()->SetEnabled(!Settings().FullscreenMode);
    }
}

void VideoSettingsDialog::OnFramerateChosen() {
    // The row's text is the number itself: "60" becomes 60, the reverse of to_string in OnCreate.
    // Text that does not begin with a number makes stoi throw. OnClosed saves the value.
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
    // Stored before ShowChoices, which reads the mode from the settings to grey the shape and size
    // lists.
    Settings().FullscreenMode = FullscreenToggle->Value();
    ShowChoices();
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
    // Once a shape has been picked, a present size of another shape is no longer offered.
    RefreshResolutions(false);
    ShowChoices();
    Settings().Save();
}

void VideoSettingsDialog::OnQualityChosen() {
    // The level goes straight to the screen, not into Settings().
    Screen::SetQualityLevel(QualityList->Data<int>().value());
    ShowChoices();
}

void VideoSettingsDialog::OnClosed() {
    // Size and full screen go to the screen in one call. With no size chosen, the screen stays as
    // it is.
    if (const auto size = ResolutionsList->Data<Resolution>()) Screen::SetResolution(*size, Settings().FullscreenMode);
    Settings().Save();
}

}  // namespace Korvane
