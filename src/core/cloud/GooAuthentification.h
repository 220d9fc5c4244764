#pragma once

#include "core/Prelude.h"

namespace Korvane::Google {

/// Signs in when it starts, and then has the progress loaded: from the cloud if it can, or else from the device.
class GooAuthentification : public Component {
public:
    /// Once true, it stays so.
    static bool Authentificated();

private:
    void OnStart() override;
    void OnSignInAnswer(bool success);
};

}  // namespace Korvane::Google
