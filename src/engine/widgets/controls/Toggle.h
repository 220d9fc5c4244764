#pragma once

#include "engine/widgets/ControlEvent.h"
#include "engine/widgets/input/InterfaceListener.h"

namespace Engine {

class Tweener;

/// A switch, or, as a radio toggle, one of several siblings of which the last chosen is on.
class Toggle : public Component, public InterfaceListener {
public:
    static void Describe(Fields<Toggle>& fields);

    /// Authored as "OnChange".
    ControlEvent Changed;

    bool Value() const { return _value; }
    /// Sends `Changed` if that is a change.
    void SetValue(bool value);
    /// Tells nobody and does not animate, for filling a screen.
    void SetValueSilently(bool value);

private:
    void OnCreate() override;
    void OnClick() override;

    void Show(bool animated);
    std::vector<Ref<Toggle>> Rivals() const;

    bool _value = false;
    bool _radio = false;
    /// At their end while it is on, at their beginning while it is off.
    std::vector<Ref<Tweener>> _tweeners;
};

}  // namespace Engine
