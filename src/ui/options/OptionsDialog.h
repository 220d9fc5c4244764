#pragma once

#include "core/settings/UserSettings.h"
#include "ui/dialogs/FoldedDialog.h"

namespace Korvane {

/// One tab of the options. It fills its controls without telling anyone, so that only the player changes a setting.
class OptionsDialog : public FoldedDialog {
public:
    static void Describe(Fields<OptionsDialog>& fields) { fields.Include<FoldedDialog>(); }

    void Close() final;

protected:
    static UserSettings& Settings() { return UserSettings::Instance(); }
    static InputProfile& Profile() { return Settings().InputProfile; }
    static void SaveAndUpdateCursor();

    /// Applies and saves what waits for the tab to be left.
    virtual void OnClosed() {}

private:
    void OnStart() override;

    bool _isClosed = false;
};

}  // namespace Korvane
