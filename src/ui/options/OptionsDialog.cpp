/*
 * Lets a tab close only once, with the base close before OnClosed, and skips the base start for a
 * tab that is already closed.
 */
#include "ui/options/OptionsDialog.h"

#include "core/events/SignalProvider.h"

namespace Korvane {

void OptionsDialog::OnStart() {
    if (!_isClosed) FoldedDialog::OnStart();
}

void OptionsDialog::Close() {
    if (std::exchange(_isClosed, true)) return;
    FoldedDialog::Close();
    OnClosed();
}

void OptionsDialog::SaveAndUpdateCursor() {
    Settings().Save();
    SignalProvider::UpdateIngameCursorSignal().Dispatch();
}

}  // namespace Korvane
