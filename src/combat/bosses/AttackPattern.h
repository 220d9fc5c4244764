#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/content/Handlers.h"

namespace Korvane {

class GunBase;

/// One phase of a boss fight: its guns take turns, always in the same order, so that the player can learn it.
class AttackPattern : public Component {
public:
    struct Attack {
        static void Describe(Fields<Attack>& fields);
        std::vector<Ref<GunBase>> Guns;
        /// Seconds of firing, and of quiet after it. An attack that has lost all its guns is passed over.
        float Fire = 0;
        float Rest = 0;
    };

    static void Describe(Fields<AttackPattern>& fields);

    /// Does nothing once the pattern has begun or been ended, so phases never run backwards.
    void Begin();
    void End();
    bool HasBegun() const { return _hasBegun; }

private:
    /// This is how an activator wakes it.
    void OnBecameVisible() override { Begin(); }
    Routine Run();

    std::vector<Attack> _attacks;
    float _delay = 0;
    Handlers _onBegin;
    bool _isSpent = false;
    bool _hasBegun = false;
};

}  // namespace Korvane
