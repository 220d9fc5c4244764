#include "engine/scene/Callback.h"

#include <exception>

#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/scene/TypeName.h"

namespace Engine {
namespace {

bool& Stopping() {
    static bool stop = Application::IsDevelopmentBuild();
    return stop;
}

}  // namespace

void LogEscaped(const Tracked* owner, const std::exception& error) {
    if (owner) {
        Log::Error("{} ({}): {}", owner->Path(), TypeName(typeid(*owner)), error.what());
    } else {
        Log::Error("{}", error.what());
    }
    // Inside the handler, the runtime's last words name the exception and what it said.
    if (Stopping()) std::terminate();
}

void StopOnEscaped(bool stop) { Stopping() = stop; }

}  // namespace Engine
