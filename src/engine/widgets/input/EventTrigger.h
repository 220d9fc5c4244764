#pragma once

#include "engine/widgets/ControlEvent.h"
#include "engine/widgets/input/InterfaceListener.h"

namespace Engine {

/// The moments at which a component may be set to act.
enum class TriggerKind { OnClick, OnPress, OnRelease, OnHoverStart, OnHoverEnd };

/// Calls handlers when its object is pointed at, without looking like a button.
class EventTrigger : public Component, public InterfaceListener {
public:
    static void Describe(Fields<EventTrigger>& fields);

    /// Authored as "OnClick", "OnPress", "OnRelease", "OnHoverStart" and "OnHoverEnd".
    ControlEvent Clicked, Pressed, Released, HoverStarted, HoverEnded;

private:
    void OnCreate() override;
    void OnClick() override { Send(Clicked); }
    void OnPress(bool isDown) override { Send(isDown ? Pressed : Released); }
    void OnHover(bool isOver) override { Send(isOver ? HoverStarted : HoverEnded); }

    void Send(const ControlEvent& event) const;
};

}  // namespace Engine
