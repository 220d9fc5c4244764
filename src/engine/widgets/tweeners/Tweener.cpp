/*
 * Moves a progress between 0 and 1 over time and hands its eased value to the derived class
 * through OnUpdate. OnFrame advances it and lets Style decide what happens at an end. Each change
 * of progress goes through SetProgress, which clamps it.
 */
#include "engine/widgets/tweeners/Tweener.h"

#include "engine/scene/Time.h"
#include "engine/widgets/InterfaceRoot.h"

namespace Engine {

void Tweener::Describe(Fields<Tweener>& fields) {
    fields.Add("Duration", &Tweener::Duration);
    fields.Add("Delay", &Tweener::Delay);
    fields.Add("Style", &Tweener::Style);
    fields.Add("Ease", &Tweener::Ease);
    fields.Add("Curve", &Tweener::Curve);
    fields.Add("Clock", &Tweener::Clock);
    fields.Add("Group", &Tweener::Group);
    fields.Add("OnFinished", &Tweener::Finished);
    fields.Handler("PlayForward", &Tweener::PlayForward);
    fields.Handler("PlayReverse", &Tweener::PlayReverse);
    fields.Handler("ResetToBeginning", &Tweener::ResetToBeginning);
    fields.Handler("Restart", &Tweener::Restart);
}

void Tweener::Play(bool forward) {
    _isForward = forward;
    SetProgress(_progress);
    SetEnabled(true);
}

void Tweener::ResetToBeginning() {
    _isForward = true;
    _waited = 0;
    SetProgress(0);
}

void Tweener::Restart() {
    ResetToBeginning();
    SetEnabled(true);
}

void Tweener::SetProgress(float progress) {
    _progress = Clamp01(progress);
    // The end depends on the direction: 1 going forward, 0 in reverse. Callers therefore set
    // `_isForward` before they call this.
    const bool isFinished = Style == TweenerStyle::Once && _progress == (_isForward ? 1 : 0);
    OnUpdate(Curve ? Curve->Evaluate(_progress) : Eased(Ease, _progress), isFinished);
}

void Tweener::Launch() {
    Restart();
    if (Duration > 0) return;
    SetProgress(1);
    SetEnabled(false);
}

void Tweener::OnFrame() {
    const float elapsed = Elapsed();
    // The delay holds only a forward run still at 0; one resumed midway moves at once.
    if (_isForward && _progress == 0 && (_waited += elapsed) < Delay) return;

    const float step = Duration > 0 ? elapsed / Duration : 1;
    const float progress = _progress + (_isForward ? step : -step);
    if (_isForward ? progress < 1 : progress > 0) {
        SetProgress(progress);
    } else if (Style == TweenerStyle::Loop) {
        SetProgress(Repeat(progress, 1));
    } else if (Style == TweenerStyle::PingPong) {
        _isForward = !_isForward;
        // Reflects the overshoot. With the direction already flipped, a forward 1.2 becomes 0.8
        // and a reverse -0.2 becomes 0.2.
        SetProgress(_isForward ? -progress : 2 - progress);
    } else {
        SetProgress(progress);
        _waited = 0;
        // Stopped before the dispatch, so a finish handler can start the tweener again.
        SetEnabled(false);
        Finished.Dispatch();
    }
}

// Clears what an earlier run left on a reused tweener, including its curve and handlers. Clock
// keeps its value.
void Tweener::SetUpSingleRun(float duration, int group) {
    Duration = duration;
    Delay = 0;
    Style = TweenerStyle::Once;
    Ease = Ease::Linear;
    Curve.reset();
    Group = group;
    Finished.Clear();
}

float Tweener::Elapsed() const {
    const bool isUnscaled =
        Clock == TweenerClock::Unscaled || (Clock == TweenerClock::Automatic && Object().GetInParents<InterfaceRoot>());
    return isUnscaled ? Time::UnscaledDelta() : Time::Delta();
}

}  // namespace Engine
