/*
 * Queues scene loads and works them off in order through AdvanceLoads. A load is first read, then
 * activated: a copy of its template goes into the world and Loaded is sent. Load and LoadAsync
 * share the queue and differ in the progress they start with.
 */
#include "engine/scene/Scenes.h"

#include <deque>

#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Copier.h"
#include "engine/content/Template.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

constexpr float ReadProgress = 0.9f;

struct SceneState {
    std::string ActiveName;
    std::deque<std::shared_ptr<SceneLoad>> Queue;
    Signal<const std::string&, LoadMode> Loaded;
};

std::string PathOf(const std::string& name) { return "Scenes/" + name; }

std::shared_ptr<SceneLoad> Enqueue(SceneLoad load) {
    return State<SceneState>().Queue.emplace_back(std::make_shared<SceneLoad>(std::move(load)));
}

}  // namespace

// Starting at ReadProgress skips the separate reading turn; Activate then reads the template
// itself.
void Scenes::Load(std::string name, LoadMode mode) { Enqueue({std::move(name), mode, ReadProgress}); }

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(std::string name, LoadMode mode) {
    return Enqueue({std::move(name), mode});
}

void Scenes::ReadAhead(const std::string& name) { Assets::Load<Template>(PathOf(name)); }

const std::string& Scenes::ActiveName() { return State<SceneState>().ActiveName; }

bool Scenes::Exists(const std::string& name) { return ContentFiles::Exists(PathOf(name) + Template::Extension); }

bool Scenes::IsLoading() { return !State<SceneState>().Queue.empty(); }

Signal<const std::string&, LoadMode>& Scenes::Loaded() { return State<SceneState>().Loaded; }

void Scenes::AdvanceLoads() {
    auto& queue = State<SceneState>().Queue;
    // Loads that a new scene asks for wait for the next frame, so that every scene gets its start steps.
    for (std::size_t left = queue.size(); left > 0; --left) {
        const auto load = queue.front();
        if (load->Progress < ReadProgress) {
            Assets::Load<Template>(PathOf(load->Name));
            load->Progress = ReadProgress;
            // Reading uses up the turn, and loads further back wait too, which keeps the order. A
            // missing scene also reaches 0.9 and fails on the next turn.
            return;
        }
        // Removed before activation, so IsLoading no longer counts this load while its Loaded
        // handlers run.
        queue.pop_front();
        load->Failed = !Activate(*load);
        load->Progress = 1;
        load->IsDone = true;
    }
}

bool Scenes::Activate(const SceneLoad& load) {
    const auto scene = Assets::Load<Template>(PathOf(load.Name));
    // Leaves before DestroyScene, so a failed load does not touch the running scene.
    if (!scene) return false;
    if (load.Mode == LoadMode::Single) {
        World::Current().DestroyScene();
        // Set before the new objects go in, so their creation steps already see the new name.
        State<SceneState>().ActiveName = load.Name;
    }
    World::Current().InsertChildren(*Copier::Copy(scene->Root()));
    Loaded().Dispatch(load.Name, load.Mode);
    return true;
}

}  // namespace Engine
