#pragma once

#include <memory>
#include <vector>

#include "combat/loot/LootBase.h"
#include "core/services/ComponentSingleton.h"

namespace Korvane {

/// Rolls for loot once for each kill of a level, and offers the drop to its handlers in order.
class LootController : public Component, public IListener, public TemplateSingleton<LootController> {
public:
    static void Describe(Fields<LootController>& fields);
    /// Makes the level's controller from its template, unless there is one.
    static void Load() { Instance(); }

    /// Takes fresh copies of the authored handlers.
    void Init();
    void OnEvent(EVENT_TYPE eventType, Ref<Component> sender, const EventParam& param) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    float _chanceForLoot = 30;
    std::vector<Ref<LootBase>> _lootHandlers;
    /// Drops one of everything, for a look at it.
    bool _debugSpawn = false;
    std::vector<std::unique_ptr<LootBase>> _handlers;
};

}  // namespace Korvane
