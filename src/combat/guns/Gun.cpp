/*
 * Decides which entries a shot launches: all of them, or a single one picked in turn or at random.
 * The firing cycle in GunBase calls LaunchProjectiles, and each chosen index goes through the
 * virtual Launch, so a subclass can replace how an entry is launched without touching the choice.
 */
#include "combat/guns/Gun.h"

namespace Korvane {

void Gun::Describe(Fields<Gun>& fields) {
    fields.Include<GunBase>();
    fields.Add("OneByOne", &Gun::OneByOne);
    fields.Add("OneByRandom", &Gun::OneByRandom);
    fields.Add("Series", &Gun::Series);
}

float Gun::CalcDamageByDPS(float value) const {
    const float sharedByAll = GunBase::CalcDamageByDPS(value);
    // The base splits the damage among all entries, so a gun firing one at a time multiplies it
    // back. With a ShootDelay of 0.5, a value of 100 and 4 entries, the share is 12.5 and the
    // result 50.
    return FiresOneEntry() ? sharedByAll * static_cast<float>(Projectiles.size()) : sharedByAll;
}

void Gun::LaunchProjectiles() {
    if (FiresOneEntry()) return Launch(NextEntry());
    for (int i = 0; HasEntry(i); ++i) Launch(i);
}

int Gun::NextEntry() {
    if (Series <= 0) {
        ++_lastShooted;
    } else if (_seriesCounter++ == Series) {
        _seriesCounter = 1;
        ++_lastShooted;
    }
    if (!HasEntry(_lastShooted)) _lastShooted = 0;
    if (OneByRandom) _lastShooted = Random::Range(0, static_cast<int>(Projectiles.size()));
    return _lastShooted;
}

void Gun::Launch(int projectileIdx) {
    // Also stops a gun without entries, for which taking turns still yields index 0.
    if (!HasEntry(projectileIdx)) return;
    GunBase::Launch(projectileIdx);
    Projectiles[projectileIdx].Launch(Object());
}

}  // namespace Korvane
