#pragma once

#include <optional>

#include "combat/bosses/BossBase.h"

namespace Engine {
class ParticleSystem;
}

namespace Korvane {

/// A falling rock that erupts at random. A geyser belongs to the part with the same digit in its name, and is named
/// "active" or "destroyed" for the state of that part that it shows.
class BossMeteor : public BossBase {
public:
    static void Describe(Fields<BossMeteor>& fields);

    Ref<ParticleSystem> TrailParticles;
    std::vector<Ref<ParticleSystem>> Geizers;
    float GeizersUpdateTime = 2;
    /// How fast all debris falls while the meteor lives.
    float ShardsGravity = 4;
    float MoverEntranceDuration = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Activate() override;
    void OnPartKill(Ref<BossPart> part) override;

    void ReparentGeizers();
    Routine ProcessGeizers();
    void ActivateGeizer(const std::string& geizerName);
    void ReplaceGeizers(const std::string& partName);
    void ActivateMover();

    std::vector<Ref<ParticleSystem>> _activeGeizers;
    std::optional<Vec2> _originalGravity;
};

}  // namespace Korvane
