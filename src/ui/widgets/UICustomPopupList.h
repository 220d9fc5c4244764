#pragma once

#include "core/Prelude.h"
#include "engine/widgets/controls/PopupList.h"

namespace Korvane {

/// The popup list of the game's own dialogs.
class UICustomPopupList : public PopupList {};

}  // namespace Korvane
