#pragma once

#include <array>
#include <string_view>

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/PopupList.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Label.h"
#include "ui/options/OptionsDialog.h"

namespace Korvane {

/// The display's settings. The resolution and full screen apply when the dialog closes, the rest at once.
class VideoSettingsDialog : public OptionsDialog {
public:
    /// The window stands on end: "4 : 3" is a window three wide and four high.
    struct AspectData {
        /// The long side over the short.
        float Aspect = 0;
        std::string_view Label;

        /// Whether it is the main camera's shape.
        bool IsAvailable() const;
        /// Whether the game fills a window of this shape, without bars; only these are offered.
        bool FillsTheWindow() const;
    };

    static constexpr std::array<AspectData, 5> Aspects{
        {{1.7777778f, "16 : 9"}, {1.6f, "16 : 10"}, {1.3333334f, "4 : 3"}, {1.25f, "5 : 4"}, {1.5f, "3 : 2"}}};

    static void Describe(Fields<VideoSettingsDialog>& fields);

    Ref<PopupList> QualityList, ResolutionsList, AspectList, FramerateList;
    Ref<Toggle> FullscreenToggle, PostprocessingToggle, VSyncToggle;
    Ref<Label> ResolutionModeLabel, AspectsModeLabel, QualityModeLabel, FramerateModeLabel;
    Ref<Button> FramerateButton;

private:
    void OnCreate() override;
    void OnClosed() override;

    void RefreshAspects();
    /// The sizes of the chosen shape; with the present one too, whatever its shape, when the tab opens.
    void RefreshResolutions(bool withPresent);
    void FillQualities();
    void ListenToControls();
    void ShowChoices();

    void OnFramerateChosen();
    void OnVSyncToggled();
    void OnFullscreenToggled();
    void OnPostprocessingToggled();
    void OnAspectChosen();
    void OnQualityChosen();
    static void ApplyPacing();
};

}  // namespace Korvane
