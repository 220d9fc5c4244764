#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Component;

struct RunningRoutine {
    bool IsOver() const;

    Routine Outermost;
    Ref<Component> Owner;
    /// A counter in the owner, and its value when this routine began.
    const std::uint32_t* OwnerEpoch = nullptr;
    std::uint32_t Epoch = 0;

    /// The routine to resume; null once the outermost has finished.
    Routine::Handle Innermost;
    bool Stopped = false;
    bool Waiting = false;
    Wait::Kind WaitsFor = Wait::Kind::Frame;
    std::int64_t WaitFrame = 0;
    double WakeTime = 0;
};

/// Resumes the routines of all components, in the order in which they were started.
class RoutineScheduler {
public:
    /// Runs `routine` up to its first wait. It ends when `owner` is destroyed or its `ownerEpoch` changes.
    RoutineHandle Start(Component& owner, const std::uint32_t& ownerEpoch, Routine routine);

    void ResumeAfterFrameSteps();
    void ResumeAfterPhysicsStep();
    void ResumeAtEndOfFrame();

    /// Frees the routines that have ended.
    void Sweep();

    std::size_t Count() const { return _running.size(); }

private:
    template <class Predicate>
    void ResumeThose(Predicate isDue);
    static void Resume(RunningRoutine& run);

    std::vector<std::shared_ptr<RunningRoutine>> _running;
};

}  // namespace Engine
