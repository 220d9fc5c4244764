#pragma once

#include "core/Prelude.h"

namespace Korvane::Tools {

/// Switches its object off a while after each activation.
class DeactivateGameObject : public Component {
public:
    static void Describe(Fields<DeactivateGameObject>& fields) {
        fields.Add("_timeToDeactivate", &DeactivateGameObject::_timeToDeactivate);
    }

private:
    void OnEnable() override { StartRoutine(DeactivateLater()); }

    Routine DeactivateLater() {
        co_await Seconds(_timeToDeactivate);
        Object().SetActive(false);
    }

    float _timeToDeactivate = 1.5f;
};

}  // namespace Korvane::Tools
