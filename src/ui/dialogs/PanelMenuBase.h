#pragma once

#include <vector>

#include "ui/dialogs/UpperMenuView.h"

namespace Korvane {

/// A dialog that shows one of its pages at a time.
class PanelMenuBase : public BaseAnimatedDialog {
public:
    enum class Menu { GameMode, Options };

    struct MenuData {
        static void Describe(Fields<MenuData>& fields);

        Ref<UpperMenuView> View;
        Menu Mode = Menu::GameMode;
    };

    static void Describe(Fields<PanelMenuBase>& fields);

    virtual void SetMenuMode(Menu mode);
    virtual void Refresh();

    std::vector<MenuData> Menus;
    Menu CurrentMenu = Menu::GameMode;
};

}  // namespace Korvane
