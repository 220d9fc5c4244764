#pragma once

#include "combat/guns/PlayerGun.h"

namespace Korvane {

/// Makes each shot of a gun a series: `Series` launches of its first entry, spread over `SeriesDuration` seconds.
/// Shots that come during a series are swallowed.
template <std::derived_from<PlayerGun> Base>
class SeriesGun : public Base {
public:
    static void Describe(Fields<SeriesGun>& fields) {
        fields.template Include<Base>();
        fields.Add("SeriesDuration", &SeriesGun::SeriesDuration);
    }

    float SeriesDuration = 0;

protected:
    void LaunchProjectiles() override {
        if (!_isChanneling) this->StartRoutine(Channel());
    }

    /// The ship's death cuts a series short, and the gun must work again when the ship is revived.
    void OnDisable() override { _isChanneling = false; }

private:
    Routine Channel() {
        _isChanneling = true;
        if (this->Projectiles.empty() || !this->Projectiles.front().Prefab) {
            Log::Error("FireFrombase has no projectiles to fire");
            co_return;
        }
        for (int i = 0; i < this->Series; ++i) {
            this->Launch(0);
            co_await Seconds(SeriesDuration / static_cast<float>(this->Series));
        }
        _isChanneling = false;
    }

    bool _isChanneling = false;
};

class ChannelerGun : public SeriesGun<PlayerGun> {};

}  // namespace Korvane
