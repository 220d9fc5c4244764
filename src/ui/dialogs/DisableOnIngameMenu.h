#pragma once

#include "core/Prelude.h"
#include "engine/widgets/input/KeyNavigation.h"
#include "ui/dialogs/MenuType.h"

namespace Korvane {

/// Base of the components that rest while a modal menu is open. Any menu's closing wakes them.
class DisableOnIngameMenu : public Component {
protected:
    void OnStart() override;
    virtual void OnIngameMenuOpen(MenuType /*menu*/) { SetEnabled(false); }
    virtual void OnIngameMenuClose(MenuType /*menu*/) { SetEnabled(true); }
};

/// Rests every `T` at or below its object instead of itself.
template <class T>
class DisableTypeOnIngameMenu : public DisableOnIngameMenu {
public:
    void SetEnable(bool isEnabled) {
        // Inactive ones too, or a control hidden while the menu is open would never wake.
        for (const auto& component : Object().template GetAllInChildren<T>(Search::IncludeInactive)) {
            component->SetEnabled(isEnabled);
        }
    }

protected:
    void OnIngameMenuOpen(MenuType) override { SetEnable(false); }
    void OnIngameMenuClose(MenuType) override { SetEnable(true); }
};

class DisableNavigationOnIngameMenu : public DisableTypeOnIngameMenu<KeyNavigation> {};

}  // namespace Korvane
