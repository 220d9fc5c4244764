#pragma once

namespace Korvane {

/// A flag that several parties may lower: it starts true, and each false must be answered by a true.
class BoolCounter {
public:
    bool Value() const { return _counter >= 0; }
    void SetValue(bool value) { _counter += value ? 1 : -1; }
    operator bool() const { return Value(); }

private:
    int _counter = 0;
};

}  // namespace Korvane
