#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Korvane {

/// Makes every component and data-asset type of the game known to content.
void RegisterGameTypes(Engine::TypeRegistry& types);

}  // namespace Korvane
