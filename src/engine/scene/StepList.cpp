#include "engine/scene/StepList.h"

#include "engine/scene/Component.h"

namespace Engine {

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
