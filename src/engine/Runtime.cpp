/*
 * Sets up, drives and tears down one game. The constructor puts folders, clock, random seed and
 * content roots in place before it registers types, and Frame then advances everything by one
 * frame in a fixed order. The class has no fields of its own: it works on shared state, reached
 * through calls such as World::Current.
 */
#include "engine/Runtime.h"

#include "engine/EngineTypes.h"
#include "engine/audio/Audio.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Application.h"
#include "engine/platform/GameServices.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"

namespace Engine {

Runtime::Runtime(const RuntimeOptions& options) {
    if (!options.DataFolder.empty()) Application::SetDataFolder(options.DataFolder);
    GameServices::UseFolder(options.CloudFolder);
    Time::Reset();
    Random::Seed(options.Seed);
    ContentFiles::SetRoots(options.ContentRoots);
    RegisterEngineTypes(TypeRegistry::Current());
    // The game's types come after the engine's. The test is needed because calling an empty
    // std::function throws.
    if (options.RegisterTypes) options.RegisterTypes(TypeRegistry::Current());
}

Runtime::~Runtime() {
    // The objects go first, while the shared state they may use still stands.
    World::Current().DestroyEverything();
    ResetState();
}

void Runtime::Frame(float realSeconds, const std::function<void()>& draw) {
    World& world = World::Current();
    Input::BeginFrame();
    Time::BeginFrame(realSeconds);
    GameServices::DeliverAnswers();
    Scenes::AdvanceLoads();

    world.RunStartSteps();
    // May run several times in a frame, or not at all, depending on how many physics steps are
    // due.
    while (Time::NextPhysicsStep()) {
        world.Run(Step::Physics);
        PhysicsWorld::Current().Step();
        world.Routines().ResumeAfterPhysicsStep();
    }
    PhysicsWorld::Current().Interpolate();
    world.Run(Step::Frame);
    world.Routines().ResumeAfterFrameSteps();
    Tween::AdvanceAll();
    Animator::AdvanceAll();
    // Comes after the tweens and animators, so these steps see the values set in this frame.
    world.Run(Step::AfterFrame);
    world.RunDestruction();
    Graphics::UpdateVisibility();

    // Drawing waits until destruction and visibility are settled; routines waiting for the frame's
    // end resume only after it.
    if (draw) draw();
    world.Routines().ResumeAtEndOfFrame();
    Audio::Update();
}

}  // namespace Engine
