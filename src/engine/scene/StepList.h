#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// The components that take one repeating step, in the order in which they joined. They may come and go during a run.
class StepList {
public:
    StepList(Step step, void (Component::*call)()) : _step(static_cast<std::size_t>(step)), _call(call) {}

    /// Does nothing for a type that does not take this step.
    void Add(Component& component);
    void Remove(Component& component);
    void Run();

private:
    void CloseGaps();

    std::size_t _step;
    void (Component::*_call)();
    std::vector<Component*> _components;
    bool _hasGaps = false;
};

}  // namespace Engine
