#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/input/InterfaceListener.h"

namespace Korvane {

/// The knob of an on-screen stick. Dragging it holds a pair of input axes.
class MobileScreenStick : public Component, public InterfaceListener {
public:
    static void Describe(Fields<MobileScreenStick>& fields);

    /// The stick's radius, in layout pixels.
    float MovementRange() const { return m_MovementRange; }
    void SetMovementRange(float range) { m_MovementRange = range; }

    /// What the names of its axes begin with, before "Horizontal" and "Vertical": empty for the left stick.
    const std::string& ControlPathInternal() const { return m_ControlPath; }
    void SetControlPathInternal(std::string path) { m_ControlPath = std::move(path); }

    void OnPointerDown(const Pointer& pointer) override { m_PointerDownPos = InParent(pointer); }
    bool TakesDrag(const Pointer&) override { return true; }
    void OnDrag(const Pointer& pointer) override;
    void OnPress(bool isDown) override;

private:
    void OnStart() override { m_StartPos = Object().LocalPosition(); }

    Vec2 InParent(const Pointer& pointer) const { return Object().Parent()->InverseTransformPoint(pointer.Position); }
    void Deflect(Vec2 offset);

    float m_MovementRange = 50;
    std::string m_ControlPath;
    Vec2 m_StartPos{0, 0};
    Vec2 m_PointerDownPos{0, 0};
};

/// Moves a stick's base to where a single finger lands, and leaves it there until every finger has gone.
class MobileJoyPositioner : public Component {
public:
    static void Describe(Fields<MobileJoyPositioner>& fields);

private:
    void OnFrame() override;
    Routine PressStick(Vec2 point);

    Ref<InterfaceRoot> _canvas;
    Ref<MobileScreenStick> _onScreenStick;
    bool _touched = false;
};

}  // namespace Korvane
