#pragma once

#include "ui/dialogs/MenuBase.h"

namespace Korvane {

/// What the campaign's lobby and the arena's have in common: a way to the hangar, and a way into battle.
class LobbyPanelView : public MenuBase {
public:
    static void Describe(Fields<LobbyPanelView>& fields) {
        fields.Include<MenuBase>();
        fields.Handler("OnHangarClick", &LobbyPanelView::OnHangarClick);
        fields.Handler("OnStartClick", &LobbyPanelView::OnStartClick);
        fields.Handler("OnStartClickGamePad", &LobbyPanelView::OnStartClickGamePad);
    }

    virtual void OnHangarClick() = 0;
    virtual void OnStartClick() = 0;
    virtual void OnStartClickGamePad() = 0;
};

}  // namespace Korvane
