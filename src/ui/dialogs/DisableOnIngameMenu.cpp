/*
 * Subscribes to the menu's open and close signals at start; the handlers are virtual, so a
 * subclass's override is what runs.
 */
#include "ui/dialogs/DisableOnIngameMenu.h"

#include "core/events/SignalProvider.h"

namespace Korvane {

void DisableOnIngameMenu::OnStart() {
    SignalProvider::OnIngameMenuOpenSignal().AddListener(this, &DisableOnIngameMenu::OnIngameMenuOpen);
    SignalProvider::OnIngameMenuCloseSignal().AddListener(this, &DisableOnIngameMenu::OnIngameMenuClose);
}

}  // namespace Korvane
