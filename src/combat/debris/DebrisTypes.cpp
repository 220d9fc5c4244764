/*
 * Adds the debris controller and the three kinds of shard to the type registry.
 */
#include "combat/debris/ComponentShard.h"
#include "combat/debris/Shard.h"
#include "combat/debris/ShardsController.h"
#include "engine/content/TypeRegistry.h"

namespace Korvane {

void RegisterDebrisTypes(TypeRegistry& types) { types.Add<ShardsController, Shard, ComponentShard, MateriaShard>(); }

}  // namespace Korvane
