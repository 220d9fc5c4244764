#pragma once

namespace Engine {

class TypeRegistry;

/// Makes the engine's own component and data-asset types known to content.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace Engine
