#pragma once

#include "engine/widgets/ControlEvent.h"
#include "engine/widgets/layout/Anchor.h"

namespace Engine {

class Picture;
class Widget;

/// Shows a value from 0 to 1 by filling a picture, in that picture's own direction.
class ProgressBar : public Component, public LayoutFollower {
public:
    static void Describe(Fields<ProgressBar>& fields);

    Ref<Picture> Foreground;
    /// Rides on the end of the filled part; optional.
    Ref<Widget> Thumb;
    /// Authored as "OnChange".
    ControlEvent Changed;

    float Value() const { return _value; }
    /// Holds the value to [0, 1], and sends `Changed` if that is a change.
    void SetValue(float value);
    /// Tells nobody, for filling a screen.
    void SetValueSilently(float value);

protected:
    /// The stretch of the world from value 0 to value 1.
    struct Travel {
        Vec2 From, To;
    };

    virtual Travel ThumbTravel() const;
    void OnLaidOut() override;

private:
    float _value = 1;
};

}  // namespace Engine
