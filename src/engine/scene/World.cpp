/*
 * Keeps the game's objects in a tree under one hidden root, searches it, and carries components
 * from insertion to destruction. Inserted objects are numbered, adopted and refreshed; a scheduled
 * component waits in _unstarted until RunStartSteps moves it into the step lists that Run goes
 * through. Destruction is put off: doomed objects and components gather in lists until
 * RunDestruction runs their destruction steps and then frees them. DestroyRoots repeats that until
 * its roots are gone or its rounds run out.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/Prefetch.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

template <class Predicate>
std::vector<Ref<SceneObject>> FindActive(std::size_t most, Predicate matches) {
    std::vector<Ref<SceneObject>> found;
    World::Current().Top().Visit(Search::ActiveOnly, [&](const SceneObject& object) {
        if (matches(object)) found.emplace_back(const_cast<SceneObject&>(object));
        return found.size() < most;
    });
    return found;
}

Ref<SceneObject> FirstOf(const std::vector<Ref<SceneObject>>& objects) {
    return objects.empty() ? nullptr : objects[0];
}

// Matches from the last segment up: for "Hud/Score" the object must be named Score and its parent
// Hud, whatever lies above. An empty path matches nothing, not even an unnamed object.
bool PathEndsWith(const SceneObject& object, std::string_view path) {
    if (object.Name() == path) return !path.empty();
    const auto slash = path.rfind('/');
    return slash != std::string_view::npos && object.Name() == path.substr(slash + 1) && object.Parent() &&
           PathEndsWith(*object.Parent(), path.substr(0, slash));
}

}  // namespace

Ref<SceneObject> World::Find(std::string_view path) {
    return FirstOf(FindActive(1, [path](const SceneObject& object) { return PathEndsWith(object, path); }));
}

Ref<SceneObject> World::FindWithTag(std::string_view tag) {
    return FirstOf(FindActive(1, [tag](const SceneObject& object) { return object.HasTag(tag); }));
}

std::vector<Ref<SceneObject>> World::FindAllWithTag(std::string_view tag) {
    return FindActive(SIZE_MAX, [tag](const SceneObject& object) { return object.HasTag(tag); });
}

int World::ObjectCount() {
    // The visit includes _top itself, which brings this to 0, so the hidden root is not counted.
    int count = -1;
    Current()._top.Visit(Search::IncludeInactive, [&](const SceneObject&) { return ++count >= 0; });
    return count;
}

// The lists stand in the order of the Step values, since Run uses a step's number as the index.
World::World()
    : _steps{StepList(Step::Physics, &Component::OnPhysicsStep), StepList(Step::Frame, &Component::OnFrame),
             StepList(Step::AfterFrame, &Component::OnAfterFrame)} {
    _top._activeInHierarchy = true;
    Number(_top);
}

SceneObject& World::Insert(std::unique_ptr<SceneObject> object, Ref<SceneObject> parent) {
    Number(*object);
    SceneObject& inserted = (parent ? *parent : _top).Adopt(std::move(object));
    inserted.RefreshActivity();
    return inserted;
}

void World::InsertChildren(SceneObject& scene) {
    std::vector<Component*> components;
    // The children are moved out of `scene` first. Their components are only collected here and
    // refreshed once all the roots are in, so a creation step can already find the other roots.
    for (auto& root : std::exchange(scene._children, {})) {
        Number(*root);
        _top.Adopt(std::move(root)).SpreadActivity(components);
    }
    Refresh(components);
}

void World::Number(SceneObject& object) {
    object._id = ++_lastId;
    for (const auto& child : object._children) Number(*child);
}

void World::Refresh(std::vector<Component*>& components) {
    const auto order = [](const Component* component) { return component->_traits.CreationOrder; };
    // Stable, so components of equal CreationOrder keep the order they were collected in.
    if (!std::ranges::is_sorted(components, {}, order)) std::ranges::stable_sort(components, {}, order);
    for (Component* component : components) component->Refresh();
}

void World::Schedule(Component& component) {
    // A component may be queued twice before its start; RunStartSteps skips the second entry
    // because _started is set by then.
    if (!component._started) {
        _unstarted.emplace_back(component);
        return;
    }
    for (StepList& list : _steps) list.Add(component);
}

void World::Unschedule(Component& component) {
    for (StepList& list : _steps) list.Remove(component);
}

void World::Run(Step step) {
    RunStartSteps();
    _steps[static_cast<std::size_t>(step)].Run();
}

void World::RunStartSteps() {
    // By index, since a start step may bring more components to life.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        if (!component || !component->_live || component->_started) continue;
        // Set before Schedule, which would otherwise queue the component again. Scheduling comes
        // before OnStart so that a start step that unschedules the component has the last word.
        component->_started = true;
        Schedule(*component);
        Guarded(component, [component] { component->OnStart(); });
    }
    _unstarted.clear();
}

void World::DestroyAfter(SceneObject& object, float seconds) {
    _timedDestructions.push_back({object, Time::PreciseNow() + seconds});
}

void World::RunDestruction() {
    std::erase_if(_timedDestructions, [](const TimedDestruction& timed) {
        if (timed.Object && timed.Time > Time::PreciseNow()) return false;
        if (timed.Object) timed.Object->Destroy();
        return true;
    });

    // Destruction steps may doom more. Nothing is freed until all of them have run.
    std::size_t objectsDone = 0;
    std::size_t componentsDone = 0;
    // Counters rather than iterators, since a step may append to either list. Components get a
    // turn only while no object is pending.
    while (objectsDone < _doomedObjects.size() || componentsDone < _doomedComponents.size()) {
        if (objectsDone < _doomedObjects.size()) {
            if (SceneObject* object = _doomedObjects[objectsDone++].Get()) RunDestructionSteps(*object);
        } else if (Component* component = _doomedComponents[componentsDone++].Get()) {
            component->RunDestruction();
        }
    }
    // Catches whatever those steps have hung onto an object that had had its turn.
    for (std::size_t i = 0; i < _doomedObjects.size(); ++i) {
        if (SceneObject* object = _doomedObjects[i].Get()) RunDestructionSteps(*object);
    }
    // Whatever is doomed while these are being freed lands in the fresh, empty lists and waits for
    // the next call.
    Free(std::exchange(_doomedObjects, {}), std::exchange(_doomedComponents, {}));
    _routines.Sweep();
}

void World::RunDestructionSteps(SceneObject& object) {
    for (std::size_t i = 0; i < object._components.size(); ++i) object._components[i]->RunDestruction();
    // A destruction step may rescue a child by giving it another parent.
    for (const auto& child : object.Children()) {
        if (child->_parent == &object) RunDestructionSteps(*child);
    }
}

void World::Free(const std::vector<Ref<SceneObject>>& objects, const std::vector<Ref<Component>>& components) {
    // Components go while their objects still exist, as each is erased from its object's own list.
    // One doomed twice reads null the second time.
    for (const auto& doomed : components) {
        Component* component = doomed.Get();
        if (!component) continue;
        component->RunDestruction();
        std::erase_if(component->_object->_components, [&](const auto& owned) { return owned.get() == component; });
    }
    // Each parent is gone through once, however many of its children go. The roots can be thousands, so all of them
    // are asked for before the first is looked at.
    for (const auto& object : objects) {
        // If three children of one parent are doomed, the first erase takes all three and the
        // other two read null here.
        if (!object) continue;
        auto& siblings = object->_parent->_children;
        for (const auto& sibling : siblings) Prefetch(&sibling->_doomed, 1);
        std::erase_if(siblings, [](const auto& child) { return child->_doomed; });
    }
}

void World::DestroyScene() { DestroyRoots(false); }

void World::DestroyEverything() {
    // Roots kept across scenes go last, so the destruction steps of the others can still reach
    // them.
    DestroyRoots(false);
    DestroyRoots(true);
}

void World::DestroyRoots(bool alsoKept) {
    const auto doomed = [alsoKept](const auto& root) { return alsoKept || !root->_keptAcrossScenes; };
    // Destruction steps may spawn new roots, which have to go as well; a step that spawns one every time would never
    // let the world empty, so that is given a few rounds and then named.
    constexpr int MostRounds = 8;
    for (int round = 0; round < MostRounds; ++round) {
        // A root spawned in round 0 is destroyed in round 1; if that spawns nothing more, round 2
        // returns here.
        if (std::ranges::none_of(_top._children, doomed)) return;
        for (const auto& root : _top._children) {
            if (doomed(root)) root->Destroy();
        }
        RunDestruction();
    }
    const auto left = std::ranges::find_if(_top._children, doomed);
    if (left != _top._children.end()) {
        Log::Error("The scene would not empty: destroying it spawns {} again after {} rounds.", (*left)->Path(),
                   MostRounds);
    }
}

}  // namespace Engine
