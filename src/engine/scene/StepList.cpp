#include "engine/scene/StepList.h"

#include "engine/scene/Component.h"
#include "engine/scene/Prefetch.h"

namespace Engine {
namespace {

// Enough of a component to cover what its repeating steps commonly read.
constexpr std::size_t ComponentBytes = 256;

}  // namespace

void StepList::Add(Component& component) {
    if (!component._traits.Takes[_step] || component._stepIndex[_step] >= 0) return;
    component._stepIndex[_step] = static_cast<std::int32_t>(_components.size());
    _components.push_back(&component);
}

void StepList::Remove(Component& component) {
    const std::int32_t index = std::exchange(component._stepIndex[_step], -1);
    if (index < 0) return;
    _components[index] = nullptr;
    _hasGaps = true;
}

void StepList::Run() {
    CloseGaps();
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
        // The components first, then, once they have come, their objects. An entry is either null or alive, since
        // nothing is freed during a step.
        if (i + 2 * PrefetchAhead < count && _components[i + 2 * PrefetchAhead])
            Prefetch(_components[i + 2 * PrefetchAhead], ComponentBytes);
        if (i + PrefetchAhead < count && _components[i + PrefetchAhead])
            Prefetch(&_components[i + PrefetchAhead]->Object());
        if (Component* component = _components[i]) Guarded(component, [&] { (component->*_call)(); });
    }
}

void StepList::CloseGaps() {
    if (!std::exchange(_hasGaps, false)) return;
    std::erase(_components, nullptr);
    std::int32_t index = 0;
    for (Component* component : _components) component->_stepIndex[_step] = index++;
}

}  // namespace Engine
