#pragma once

#include <span>
#include <vector>

#include "combat/health/PlayableElement.h"

namespace Korvane {

class GunBase;

/// An element that carries guns. They hold their fire while its sprite is out of view.
class Shooter : public PlayableElement {
public:
    static void Describe(Fields<Shooter>& fields);

    virtual void AddGun(Ref<GunBase> gun);
    virtual void AddGuns(std::span<const Ref<GunBase>> guns);

    std::vector<Ref<GunBase>> Guns;

protected:
    void OnStart() override;
};

}  // namespace Korvane
