#pragma once

#include <string_view>

#include "ui/dialogs/BaseAnimatedDialog.h"

namespace Engine {
class Label;
}

namespace Korvane {

/// A dialog that only says something.
class NotificationView : public BaseAnimatedDialog {
public:
    static void Describe(Fields<NotificationView>& fields);

    void Initialize(std::string_view key);
    /// Says a text that is already in the player's language.
    void ShowText(std::string_view text);

    Ref<Engine::Label> Label;
};

}  // namespace Korvane
