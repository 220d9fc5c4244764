#include "engine/Runtime.h"

#include "engine/EngineTypes.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine {

Runtime::Runtime(const RuntimeOptions& options) {
    Time::Reset();
    Random::Seed(options.Seed);
    ContentFiles::SetRoots(options.ContentRoots);
    RegisterEngineTypes(TypeRegistry::Current());
    if (options.RegisterTypes) options.RegisterTypes(TypeRegistry::Current());
}

Runtime::~Runtime() {
    World::Current().DestroyEverything();
    ResetState();
}

void Runtime::Frame(float realSeconds, const std::function<void()>& draw) {
    World& world = World::Current();
    Time::BeginFrame(realSeconds);
    Scenes::AdvanceLoads();

    world.RunStartSteps();
    while (Time::NextPhysicsStep()) {
        world.Run(Step::Physics);
        world.Routines().ResumeAfterPhysicsStep();
    }
    world.Run(Step::Frame);
    world.Routines().ResumeAfterFrameSteps();
    world.Run(Step::AfterFrame);
    world.RunDestruction();

    if (draw) draw();
    world.Routines().ResumeAtEndOfFrame();
}

}  // namespace Engine
