#pragma once

#include "core/Prelude.h"
#include "engine/content/Handlers.h"

namespace Korvane {

/// Reports the first finger landing or leaving anywhere but on the interface.
class EventOnFingerUpDown : public Component {
public:
    static void Describe(Fields<EventOnFingerUpDown>& fields);

private:
    void OnFrame() override;

    Handlers _eventOnDown;
    Handlers _eventOnUp;
};

}  // namespace Korvane
