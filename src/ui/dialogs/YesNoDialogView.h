#pragma once

#include <string>

#include "ui/dialogs/BaseAnimatedDialog.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Korvane {

/// A modal question with two answers, either of which closes it.
class YesNoDialogView : public BaseAnimatedDialog {
public:
    static void Describe(Fields<YesNoDialogView>& fields);

    /// Either callback may be null.
    void Initialize(std::string titleKey, Callback<> onConfirm, Callback<> onDecline);
    void Confirm();
    void Decline();
    void Close() override;

protected:
    void OnStart() override;

private:
    Ref<Label> _title;
    Ref<Button> _confirmBtn;
    Ref<Button> _declineBtn;
    Callback<> _onConfirm;
    Callback<> _onDecline;
};

}  // namespace Korvane
