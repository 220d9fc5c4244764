/*
 * Fires each entry as a fan centred on that entry's own direction. The shot counter drives both
 * the twist and the alternation of staggered shots.
 */
#include "combat/bosses/FanGun.h"

#include "engine/content/Fields.h"

namespace Korvane {

void FanGun::Describe(Fields<FanGun>& fields) {
    fields.Include<GunBase>();
    fields.Add("Count", &FanGun::Count);
    fields.Add("Gap", &FanGun::Gap);
    fields.Add("Twist", &FanGun::Twist);
    fields.Add("Staggered", &FanGun::Staggered);
}

void FanGun::LaunchProjectiles() {
    const int count = Count - (Staggered ? _shots % 2 : 0);
    const float gap = Gap > 0 ? Gap : Share(360, static_cast<float>(Count));
    // Without twist, 3 projectiles with a gap of 10 fly at -10, 0 and 10 degrees; the staggered
    // shot of 2 flies at -5 and 5.
    const float first = Twist * static_cast<float>(_shots++) - gap * static_cast<float>(count - 1) / 2;
    for (int index = 0; HasEntry(index); ++index) {
        Launch(index);
        ProjectileData ray = Projectiles[index];
        for (int i = 0; i < count; ++i) {
            ray.LocalDitrection = Rotated(Projectiles[index].LocalDitrection, first + gap * static_cast<float>(i));
            ray.Launch(Object());
        }
    }
}

}  // namespace Korvane
