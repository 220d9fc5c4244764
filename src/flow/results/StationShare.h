#pragma once

namespace Korvane {

/// Of what drifts past the ship the station salvages every other piece, beginning with the first.
class StationShare {
public:
    bool CountsNext() { return _counted = !_counted; }

private:
    bool _counted = false;
};

}  // namespace Korvane
