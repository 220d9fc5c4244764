/*
 * Switches between pages by mode: SetMenuMode stores the mode and Refresh applies it to the list
 * of pages.
 */
#include "ui/dialogs/PanelMenuBase.h"

namespace Korvane {

void PanelMenuBase::MenuData::Describe(Fields<MenuData>& fields) {
    fields.Add("View", &MenuData::View);
    fields.Add("Mode", &MenuData::Mode);
}

void PanelMenuBase::Describe(Fields<PanelMenuBase>& fields) {
    fields.Include<BaseAnimatedDialog>();
    fields.Add("Menus", &PanelMenuBase::Menus);
    fields.Add("CurrentMenu", &PanelMenuBase::CurrentMenu);
    fields.Handler("SetMenuMode", &PanelMenuBase::SetMenuMode);
}

void PanelMenuBase::SetMenuMode(Menu mode) {
    CurrentMenu = mode;
    Refresh();
}

void PanelMenuBase::Refresh() {
    // Pages that don't match are hidden even if they already were, and UpperMenuView's Hide closes
    // their current dialog too.
    for (const MenuData& menu : Menus) menu.Mode == CurrentMenu ? menu.View->Show() : menu.View->Hide();
}

}  // namespace Korvane
