#pragma once

#include "core/Prelude.h"

namespace Korvane {

/// Brings up the services and loads the records: the first one of a game does, and so does any in the intro scene.
class Bootstrapper : public Component {
public:
    static constexpr int CreationOrder = -300;

private:
    void OnCreate() override;
};

}  // namespace Korvane
