#pragma once

#include <string>
#include <utility>

#include "core/Prelude.h"
#include "core/timers/TimeThreshold.h"
#include "core/vesklib/Threshold.h"

namespace Korvane::VeskLib::InputFeatures {

struct AxisValue {
    float Value = 0;
    /// The axis is beyond its dead zone.
    bool IsValidThreshold = false;
};

/// A named input axis with a sensitivity and a dead zone.
class Axis {
public:
    Axis(std::string name, float sense, float threshold)
        : _name(std::move(name)), _sense(sense), _threshold(threshold) {}

    AxisValue GetValue() const;

private:
    std::string _name;
    float _sense;
    Containers::Threshold _threshold;
};

struct StickValue {
    Vec2 Value{};
    /// Either axis is beyond its dead zone.
    bool IsValidThreshold = false;
};

class Stick {
public:
    Stick(Axis xAxis, Axis yAxis) : _xAxis(std::move(xAxis)), _yAxis(std::move(yAxis)) {}

    StickValue GetValue() const;

private:
    Axis _xAxis;
    Axis _yAxis;
};

/// An axis whose held direction repeats at most once in `tts` seconds of game time.
class TimedAxis {
public:
    TimedAxis(Axis axis, float tts) : _axis(std::move(axis)), _repeat(tts) {}

    bool TryActivate() { return _repeat.Activate(); }
    AxisValue GetValue() const { return _axis.GetValue(); }

private:
    Axis _axis;
    TimeThreshold _repeat;
};

/// An axis used as a button, with a flag for its user to tell a new press from a held one.
class Trigger {
public:
    explicit Trigger(Axis axis) : _axis(std::move(axis)) {}

    bool IsPressed() const { return _axis.GetValue().IsValidThreshold; }
    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive) { _isActive = isActive; }

private:
    Axis _axis;
    bool _isActive = false;
};

}  // namespace Korvane::VeskLib::InputFeatures
