#pragma once

#include <vector>

#include "core/services/ComponentSingleton.h"

namespace Korvane::Pool {

struct PoolData {
    static void Describe(Fields<PoolData>& fields);

    Ref<Template> Prefab;
    int Amount = 0;
};

/// Makes copies of templates ahead of time, and hands out the inactive ones again.
class PoolManager : public Component, public ComponentSingleton<PoolManager> {
public:
    static void Describe(Fields<PoolManager>& fields);

    /// An inactive copy whose name contains the template's; a new one, which joins the pool, if there is none.
    Ref<SceneObject> Spawn(Ref<Template> prefab, Vec2 position, float rotation);
    void Despawn(SceneObject& go) { go.SetActive(false); }
    bool HasPrefab(Ref<Template> prefab) const;

private:
    void OnCreate() override;

    std::vector<PoolData> _poolData;
    std::vector<Ref<SceneObject>> _pool;
};

}  // namespace Korvane::Pool
