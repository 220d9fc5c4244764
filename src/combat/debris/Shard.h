#pragma once

#include <vector>

#include "combat/health/PlayableElement.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Korvane {

/// A piece of debris, which drifts until it leaves the battlefield.
class Shard : public PlayableElement {
public:
    static void Describe(Fields<Shard>& fields);

    std::vector<Ref<Sprite>> SpritesPool;

    void Initialize(Vec2 velocity);
    void Kill() override;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Korvane
