#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Engine {

struct RunningRoutine;

/// What a routine can wait for. A wait for time always lasts at least until the next frame.
struct Wait {
    enum class Kind { Frame, EndOfFrame, PhysicsStep, Seconds, UnscaledSeconds };

    Kind For = Kind::Frame;
    float Seconds = 0;
};

inline Wait NextFrame() { return {Wait::Kind::Frame}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait UnscaledSeconds(float seconds) { return {Wait::Kind::UnscaledSeconds, seconds}; }

/// A sequence that runs across frames: a coroutine that awaits a `Wait` or another routine, started with
/// `Component::StartRoutine`. Write it as a member function and pass it values and `Ref`s: a lambda's captures and
/// reference parameters do not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct Suspension : std::suspend_always {
            void await_suspend(Handle handle) const;
            Wait Until;
        };

        struct Descent : std::suspend_always {
            void await_suspend(Handle outer) const;
            void await_resume() const;
            Handle Inner;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }

        Suspension await_transform(Wait wait) { return {{}, wait}; }
        Descent await_transform(const Routine& inner) { return {{}, inner._handle}; }

        RunningRoutine* Run = nullptr;
        Handle Outer;
        std::exception_ptr Error;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

private:
    friend class RoutineScheduler;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Lets the starter of a routine or delayed call end it early.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> _run;
};

}  // namespace Engine
