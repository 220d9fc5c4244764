#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/State.h"
#include "engine/scene/StepList.h"

namespace Engine {

/// Owns every object of the running game and takes their components through their steps.
/// The game uses the static searches; the rest is for the engine.
class World {
public:
    static World& Current() { return State<World>(); }

    /// The first active object with that name, or whose path ends in "Parent/Name".
    static Ref<SceneObject> Find(std::string_view path);
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> Roots() { return Current()._top.Children(); }

    template <class T>
    static Ref<T> FindComponent(Search search = Search::ActiveOnly) {
        return Current()._top.GetInChildren<T>(search);
    }

    template <class T>
    static std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
        return Current()._top.GetAllInChildren<T>(search);
    }

    static int ObjectCount();

    World();

    /// The hidden parent of all roots.
    SceneObject& Top() { return _top; }
    RoutineScheduler& Routines() { return _routines; }

    /// Takes a finished object in and brings it to life.
    SceneObject& Insert(std::unique_ptr<SceneObject> object, Ref<SceneObject> parent);
    /// Takes all the children of `scene` in as roots, then brings them to life together.
    void InsertChildren(SceneObject& scene);

    /// Runs the creation, enable and disable steps that are due among `components`.
    static void Refresh(std::vector<Component*>& components);
    void Schedule(Component& component);
    void Unschedule(Component& component);

    /// Runs the pending start steps, then `step`.
    void Run(Step step);
    void RunStartSteps();

    void DestroyLater(SceneObject& object) { _doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }
    void DestroyAfter(SceneObject& object, float seconds);

    /// These three free memory, so no callback may be under way.
    void RunDestruction();
    void DestroyScene();
    void DestroyEverything();

private:
    struct TimedDestruction {
        Ref<SceneObject> Object;
        double Time = 0;
    };

    void Number(SceneObject& object);
    void DestroyRoots(bool alsoKept);
    static void RunDestructionSteps(SceneObject& object);
    void Free(const std::vector<Ref<SceneObject>>& objects, const std::vector<Ref<Component>>& components);

    SceneObject _top;
    std::uint64_t _lastId = 0;
    std::array<StepList, StepCount> _steps;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<TimedDestruction> _timedDestructions;
    RoutineScheduler _routines;
};

}  // namespace Engine
