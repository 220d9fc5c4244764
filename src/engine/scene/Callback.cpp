#include "engine/scene/Callback.h"

#include "engine/platform/Log.h"
#include "engine/scene/TypeName.h"

namespace Engine {

void LogEscaped(const Tracked* owner, const std::exception& error) {
    if (!owner) return Log::Error("{}", error.what());
    Log::Error("{} ({}): {}", owner->Path(), TypeName(typeid(*owner)), error.what());
}

}  // namespace Engine
