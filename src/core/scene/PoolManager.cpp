/*
 * Fills the pool from the authored list on creation, then serves each request from an idle copy or
 * a new one. Being inactive is all that marks a copy as free, so Despawn needs no bookkeeping.
 */
#include "core/scene/PoolManager.h"

#include <algorithm>

namespace Korvane::Pool {

void PoolData::Describe(Fields<PoolData>& fields) {
    fields.Add("Prefab", &PoolData::Prefab);
    fields.Add("Amount", &PoolData::Amount);
}

void PoolManager::Describe(Fields<PoolManager>& fields) { fields.Add("_poolData", &PoolManager::_poolData); }

void PoolManager::OnCreate() {
    BecomeInstance();
    for (const auto& [prefab, amount] : _poolData) {
        for (int i = 0; i < amount; ++i) _pool.push_back(Instantiate(prefab));
    }
}

Ref<SceneObject> PoolManager::Spawn(Ref<Template> prefab, Vec2 position, float rotation) {
    const auto idle = std::ranges::find_if(_pool, [&](const Ref<SceneObject>& copy) {
        // Entries whose object is gone stay in the list, and the null test passes over them.
        return copy && !copy->IsActiveInHierarchy() && copy->Name().find(prefab->Root().Name()) != std::string::npos;
    });
    if (idle == _pool.end()) return _pool.emplace_back(Instantiate(prefab, position, rotation));

    // Held by value because activation can run code that spawns again, and a growing _pool would
    // invalidate the iterator.
    const Ref<SceneObject> copy = *idle;
    copy->SetActive(true);
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    return copy;
}

bool PoolManager::HasPrefab(Ref<Template> prefab) const {
    return std::ranges::any_of(_poolData, [&](const PoolData& data) { return data.Prefab == prefab; });
}

}  // namespace Korvane::Pool
