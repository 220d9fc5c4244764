#pragma once

#include "core/Prelude.h"
#include "core/events/EventManager.h"
#include "core/timers/BoolCounter.h"

namespace Korvane {

class IngameCursor;
class Ship;

/// Steers the ship after the dragged finger, fires its main guns (on its own, or while the fire key is held), and fires
/// super weapons on request.
class ShipController : public Component, public IListener {
public:
    static void Describe(Fields<ShipController>& fields);

    /// Counted: every true needs its own false.
    void SetIgnoreInput(bool b) { InputAvaialable.SetValue(!b); }
    void InitProfile();
    Vec2 GetCursorWorldPosition() const;

    void OnEvent(EVENT_TYPE eventType, Ref<Component> sender, const EventParam& param) override;

    BoolCounter InputAvaialable;
    Ref<Ship> TargetShip;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    /// The ship has stopped its guns itself.
    void OnDisable() override { _boolka = _triggerDown = _shotOwed = false; }

    void Steer();
    void SteerTowards(Vec2 fingerPoint);
    /// Without autofire the main guns fire while the profile's fire key, or one of its alternatives, is held: nothing
    /// else fires them, so a player who turned autofire off would otherwise fly unarmed.
    void FireByHand();
    void ReleaseTrigger();

    Vec2 _sensitivity{1, 1};
    /// The ship keeps at least this far from the finger, which would otherwise hide it.
    float _minFingerDelta = 2;
    Ref<IngameCursor> _cursor;
    /// While there is no cursor, the weapons that use one aim this far ahead of the ship.
    float _aimAhead = 14;

    /// From the finger to the ship, as taken when the drag began.
    Vec2 _delta{0, 0};
    /// Whether a drag is under way.
    bool _boolka = false;
    /// The fire key has the main guns firing.
    bool _triggerDown = false;
    /// The fire key was pressed and no main gun has shot since: a tap too short for the guns' cooldown still fires.
    bool _shotOwed = false;
};

}  // namespace Korvane
