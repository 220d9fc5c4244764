/*
 * Owns the running tweens and moves them along. Start puts a tween in a shared list, AdvanceAll
 * passes the frame time to Advance, and GoTo does the work: it prepares the properties once, ticks
 * them with the eased share, places the inner tweens and reports completion. Inner tweens sit in
 * the same list but are moved by their outer tween's MoveInners. Destroy only marks a tween as
 * gone; the end of AdvanceAll frees it.
 */
#include "engine/tween/Tween.h"

#include <limits>
#include <utility>

#include "engine/scene/State.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

// Sums of frame times fall a hair short of round numbers.
constexpr float TimeTolerance = 1e-5f;

/// A destroyed tween stays in here, out of every handle's reach, until no callback can be running in it.
using AllTweens = std::vector<std::unique_ptr<Tween>>;

}  // namespace

// The reference outlasts growth of the list, because the list holds pointers.
Tween& Tween::Start(const Tracked* owner, float duration) {
    return *State<AllTweens>().emplace_back(std::make_unique<Tween>(owner, duration));
}

void Tween::DestroyAll() {
    for (const auto& tween : State<AllTweens>()) tween->Destroy();
}

// Skips tweens that are destroyed but not yet freed; paused, kept and inner ones count.
int Tween::Count() {
    return static_cast<int>(
        std::ranges::count_if(State<AllTweens>(), [](auto& tween) { return tween->Life().IsAlive(); }));
}

void Tween::AdvanceAll() {
    AllTweens& tweens = State<AllTweens>();
    // The count is taken beforehand, so a tween that a callback starts here first moves in the
    // next pass.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        Tween& tween = *tweens[i];
        if (!tween._owner) tween.Destroy();
        // Comes after the owner check, so that a tween moved by hand still goes with its owner.
        if (tween._byHand || !tween.Life().IsAlive()) continue;
        try {
            tween.Advance(tween._unscaled ? Time::UnscaledDelta() : Time::Delta());
        } catch (const std::exception& error) {
            // A failing callback costs only its own tween and the inner ones; the rest of the pass
            // goes on.
            LogEscaped(tween._owner.Get(), error);
            tween.Destroy();
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->Life().IsAlive(); });
}

Tween::Tween(const Tracked* owner, float duration) : _owner(owner), _duration(duration > 0 ? duration : 0) {}

Tween& Tween::Add(std::unique_ptr<TweenProperty> property) {
    _properties.push_back(std::move(property));
    return *this;
}

// An ease that overshoots hands `apply` values outside 0 to 1.
Tween& Tween::Drive(std::function<void(float)> apply) {
    return To<float>([] { return 0.f; }, std::move(apply), 1);
}

Tween& Tween::MoveTo(Ref<SceneObject> object, Vec2 position, Space space) {
    return Add(std::make_unique<MoveTweenProperty>(object, position, space));
}

Tween& Tween::RotateTo(Ref<SceneObject> object, float localDegrees) {
    const auto set = [object](float degrees) {
        if (object) object->SetLocalRotation(degrees);
    };
    // Degrees blend as plain numbers, without looking for the shorter way: from 350 to 10 the
    // object turns back through 180.
    return To([object] { return object ? object->LocalRotation() : 0.f; }, set, localDegrees);
}

Tween& Tween::ScaleTo(Ref<SceneObject> object, Vec2 localScale) {
    const auto set = [object](Vec2 scale) {
        if (object) object->SetLocalScale(scale);
    };
    return To([object] { return object ? object->LocalScale() : Vec2{1, 1}; }, set, localScale);
}

Tween& Tween::Shake(Ref<SceneObject> object, Vec2 amplitude, Space space) {
    return Add(std::make_unique<ShakeTweenProperty>(object, amplitude, space));
}

Tween& Tween::FollowPath(Ref<SceneObject> object, Spline path, Space space) {
    return Add(std::make_unique<PositionPathTweenProperty>(object, std::move(path), space));
}

Tween& Tween::Insert(float time, Tween& inner) {
    // By hand, so that AdvanceAll does not move it as well; kept, so that it can play again when
    // this tween repeats or goes back.
    inner.AdvanceByHand().KeepWhenComplete();
    // Sorted by start, with equal starts in the order of insertion. MoveInners depends on this.
    _inners.insert(std::ranges::upper_bound(_inners, time, {}, &Inner::Start), {time, inner});
    // The inner length is read only here, so its duration and iterations must be set before it is
    // inserted.
    _duration = std::max(_duration, time + inner.TotalDuration());
    return *this;
}

Tween& Tween::AppendDelay(float seconds) {
    // Append starts at the current duration, so this leaves a gap: after 0.5 s of content and a
    // delay of 0.2, the next part starts at 0.7.
    _duration += std::max(seconds, 0.f);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetIterations(int count, Loop loop) {
    _iterations = count;
    _loop = loop;
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    // Applied in Advance only. GoTo takes unscaled time, and so an inner tween's own scale has no
    // effect.
    _timeScale = scale;
    return *this;
}

Tween& Tween::UseUnscaledTime() {
    _unscaled = true;
    return *this;
}

Tween& Tween::KeepWhenComplete() {
    _kept = true;
    return *this;
}

Tween& Tween::AdvanceByHand() {
    _byHand = true;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> call) {
    _onStart = {_owner.Get(), std::move(call)};
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    _onComplete = {_owner.Get(), std::move(call)};
    return *this;
}

void Tween::Restart() {
    _paused = false;
    // OnStart is called again, but the properties keep the starting values from their first
    // Prepare.
    _started = false;
    GoTo(0);
}

void Tween::Advance(float seconds) {
    if (IsRunning()) GoTo(_elapsed + seconds * _timeScale);
}

void Tween::GoTo(float time) {
    const float total = TotalDuration();
    const bool atEnd = time >= total - TimeTolerance;
    // Snapping to the total lets the last tick get a share of exactly 1 when frame times add up to
    // slightly less. An endless tween has an infinite total and never gets here.
    _elapsed = atEnd ? total : std::max(time, 0.f);

    // Must come before the start callback and the first tick, either of which may change the
    // values read here.
    if (!std::exchange(_prepared, true)) {
        for (const auto& property : _properties) property->Prepare();
    }
    if (!std::exchange(_started, true)) _onStart();

    const float inIteration = TimeInIteration();
    // Without a duration there is nothing to divide by, and the tween is at its end at once.
    const float factor = _duration > 0 ? Eased(_ease, inIteration / _duration) : 1;
    for (const auto& property : _properties) property->Tick(factor);
    MoveInners(inIteration);

    // Completion is reported once on arrival. Moving back clears the flag, so that a later arrival
    // reports again.
    if (std::exchange(_complete, atEnd) || !atEnd) return;
    _onComplete();
    // The callback may have restarted it.
    if (_complete && !_kept) Destroy();
}

float Tween::TotalDuration() const {
    return _iterations == Forever ? std::numeric_limits<float>::infinity()
                                  : _duration * static_cast<float>(_iterations);
}

float Tween::TimeInIteration() const {
    if (_duration <= 0) return 0;
    const bool atEnd = _elapsed >= TotalDuration();
    // At the end, dividing would give one iteration too many. With a duration of 1 and two
    // PingPong iterations, 1.25 lies in iteration 1 and gives 0.75, and the end at 2 gives 0.
    const int iteration = atEnd ? _iterations - 1 : static_cast<int>(_elapsed / _duration);
    const float time = atEnd ? _duration : _elapsed - static_cast<float>(iteration) * _duration;
    return _loop == Loop::PingPong && iteration % 2 == 1 ? _duration - time : time;
}

void Tween::MoveInners(float time) {
    // Backwards, later parts let go of a value before earlier ones take it over.
    const bool backwards = time < std::exchange(_innersTime, time);
    for (std::size_t i = 0; i < _inners.size(); ++i) {
        // A copy, since a callback inside the part may insert another one and move the elements.
        const auto [start, part] = _inners[backwards ? _inners.size() - 1 - i : i];
        if (!part) continue;
        const float inPart = std::clamp(time - start, 0.f, part->TotalDuration());
        // A part is left alone until its start, so it reads its starting values after the earlier
        // parts have moved them. One that rests at either end is skipped, and no longer overwrites
        // what others set. A long step that jumps over a whole part still starts and completes it.
        if (part->_started ? inPart != part->_elapsed : time >= start) part->GoTo(inPart);
    }
}

void Tween::Destroy() {
    // Stops a later Advance by whoever moves it by hand. OnComplete is not called.
    _paused = true;
    Expire();
    for (const Inner& inner : _inners) {
        if (inner.Part) inner.Part->Destroy();
    }
}

}  // namespace Engine
