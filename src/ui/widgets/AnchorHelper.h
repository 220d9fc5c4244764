#pragma once

#include "core/Prelude.h"
#include "engine/content/DataAsset.h"

namespace Korvane {

struct AnchorHelperSettings {
    static void Describe(Fields<AnchorHelperSettings>& fields) {
        fields.Add("PixelOffset", &AnchorHelperSettings::PixelOffset);
    }

    float PixelOffset = 0;
};

class AnchorHelperSettingsContainer : public DataAsset {
public:
    static void Describe(Fields<AnchorHelperSettingsContainer>& fields) {
        fields.Add("Settings", &AnchorHelperSettingsContainer::Settings);
    }

    AnchorHelperSettings Settings;
};

/// Moves the anchor on its object inwards from its side, by a margin that screens share.
class AnchorHelper : public Component {
public:
    static void Describe(Fields<AnchorHelper>& fields) {
        fields.Add("_settingsContainer", &AnchorHelper::_settingsContainer);
    }

private:
    void OnEnable() override;

    Ref<AnchorHelperSettingsContainer> _settingsContainer;
};

}  // namespace Korvane
