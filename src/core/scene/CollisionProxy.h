#pragma once

#include "core/Prelude.h"

namespace Korvane {

/// Passes its object's trigger contacts on as signals, for a component that sits on another object.
class CollisionProxy : public Component {
public:
    Signal<Collider&> OnTriggerEnterSignal;
    Signal<Collider&> OnTriggerStaySignal;

private:
    void OnTriggerEnter(Collider& other) override { OnTriggerEnterSignal.Dispatch(other); }
    void OnTriggerStay(Collider& other) override { OnTriggerStaySignal.Dispatch(other); }
};

}  // namespace Korvane
