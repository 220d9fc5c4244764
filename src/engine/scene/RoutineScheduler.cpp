/*
 * Drives coroutines across frames. Start runs a routine at once up to its first wait; later passes
 * pick the runs whose wait is due and give them to Resume, which loops until the run waits again
 * or is over. The await hooks speak to that loop through the shared RunningRoutine: a wait records
 * what it waits for, a nested routine becomes Innermost. Ended runs stay listed until Sweep.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

// Sums of frame times fall a hair short of round numbers; without this a wait would last one frame too long.
constexpr double TimeTolerance = 1e-6;

}  // namespace

void Routine::promise_type::Suspension::await_suspend(Handle handle) const {
    RunningRoutine& run = *handle.promise().Run;
    const double now = Until.For == Wait::Kind::UnscaledSeconds ? Time::PreciseUnscaledNow() : Time::PreciseNow();
    run.Waiting = true;
    run.WaitsFor = Until.For;
    run.WaitFrame = Time::FrameCount();
    // Half a second asked for at 2.0 is due from 2.499999.
    run.WakeTime = now + Until.Seconds - TimeTolerance;
}

void Routine::promise_type::Descent::await_suspend(Handle outer) const {
    Inner.promise().Run = outer.promise().Run;
    Inner.promise().Outer = outer;
    // The inner routine is not resumed here. Waiting stays false, so the loop in Resume goes round
    // again and starts it.
    outer.promise().Run->Innermost = Inner;
}

void Routine::promise_type::Descent::await_resume() const {
    // Rethrows inside the outer routine, which may catch it; otherwise the error climbs one level
    // at a time to the outermost.
    if (Inner.promise().Error) std::rethrow_exception(Inner.promise().Error);
}

// Owner is tested before OwnerEpoch is read, because the counter lives in the owner and dies with
// it.
bool RunningRoutine::IsOver() const { return Stopped || !Innermost || !Owner || *OwnerEpoch != Epoch; }

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && !run->IsOver();
}

void RoutineHandle::Stop() const {
    // Only a flag is set, so a routine can stop itself while its frame is still executing.
    if (const auto run = _run.lock()) run->Stopped = true;
}

RoutineHandle RoutineScheduler::Start(Component& owner, const std::uint32_t& ownerEpoch, Routine routine) {
    const auto run =
        std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), owner, &ownerEpoch, ownerEpoch});
    run->Innermost = run->Outermost._handle;
    // Must be set before the first resume, since both await_suspend hooks read it.
    run->Innermost.promise().Run = run.get();
    _running.push_back(run);
    Resume(*run);
    return RoutineHandle(run);
}

void RoutineScheduler::Resume(RunningRoutine& run) {
    run.Waiting = false;
    while (!run.Waiting && !run.IsOver()) {
        const Routine::Handle current = run.Innermost;
        current.resume();
        // The outermost has no Outer, so finishing it makes Innermost null, which IsOver reads as
        // the end.
        if (current.done()) run.Innermost = current.promise().Outer;
    }
    if (const auto error = run.Outermost._handle.promise().Error) {
        Guarded(run.Owner, [&] { std::rethrow_exception(error); });
    }
}

template <class Predicate>
void RoutineScheduler::ResumeThose(Predicate isDue) {
    // Resuming may start routines, which grow the list; those wait for the next pass.
    const std::size_t count = _running.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the run on the heap, so it stays valid when _running grows during Resume.
        RunningRoutine& run = *_running[i];
        if (isDue(run) && !run.IsOver()) Resume(run);
    }
}

void RoutineScheduler::ResumeAfterFrameSteps() {
    ResumeThose([](const RunningRoutine& run) {
        if (run.WaitFrame == Time::FrameCount()) return false;
        switch (run.WaitsFor) {
            case Wait::Kind::Frame: return true;
            case Wait::Kind::Seconds: return Time::PreciseNow() >= run.WakeTime;
            case Wait::Kind::UnscaledSeconds: return Time::PreciseUnscaledNow() >= run.WakeTime;
            default: return false;
        }
    });
}

void RoutineScheduler::ResumeAfterPhysicsStep() {
    ResumeThose([](const RunningRoutine& run) { return run.WaitsFor == Wait::Kind::PhysicsStep; });
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    ResumeThose([](const RunningRoutine& run) { return run.WaitsFor == Wait::Kind::EndOfFrame; });
}

void RoutineScheduler::Sweep() {
    // Must not run inside a pass, as erasing shifts the entries that ResumeThose walks by index.
    std::erase_if(_running, [](const auto& run) { return run->IsOver(); });
}

}  // namespace Engine
