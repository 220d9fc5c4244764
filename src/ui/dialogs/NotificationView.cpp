/*
 * Puts one text on a label. Initialize takes a localization key and looks it up; ShowText takes
 * the finished text as it is.
 */
#include "ui/dialogs/NotificationView.h"

#include "core/settings/Localizer.h"
#include "engine/widgets/text/Label.h"

namespace Korvane {

void NotificationView::Describe(Fields<NotificationView>& fields) {
    fields.Include<BaseAnimatedDialog>();
    fields.Add("Label", &NotificationView::Label);
}

void NotificationView::Initialize(std::string_view key) { ShowText(Localizer::Get(key)); }

void NotificationView::ShowText(std::string_view text) { Label->SetText(std::string(text)); }

}  // namespace Korvane
