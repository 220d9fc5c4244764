#pragma once

#include <optional>

#include "engine/tween/Ease.h"
#include "engine/widgets/ControlEvent.h"

namespace Engine {

enum class TweenerStyle { Once, Loop, PingPong };

/// `Automatic` is unscaled time inside an interface, so that menus move in a paused game, and scaled time elsewhere.
enum class TweenerClock { Automatic, Scaled, Unscaled };

/// Moves one value of its object between two ends, in the interface or on the battlefield. It plays while it is
/// enabled, so an authored one starts by itself unless it has `Enabled: false`; a single run disables it at the end.
class Tweener : public Component {
public:
    static void Describe(Fields<Tweener>& fields);

    float Duration = 1;
    /// Waited before a forward run that begins at the beginning.
    float Delay = 0;
    TweenerStyle Style = TweenerStyle::Once;
    Engine::Ease Ease = Engine::Ease::Linear;
    /// Used instead of the ease.
    std::optional<Engine::Curve> Curve;
    TweenerClock Clock = TweenerClock::Automatic;
    /// Tells apart tweeners of one kind on one object.
    int Group = 0;
    /// Authored as "OnFinished". Sent when a single run reaches either end.
    ControlEvent Finished;

    /// Plays on from where it is.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Jumps to the beginning and faces forward, without starting or stopping.
    void ResetToBeginning();
    /// Plays forward from the beginning.
    void Restart();
    bool IsForward() const { return _isForward; }

    /// From 0 at the beginning to 1 at the end, before easing.
    float Progress() const { return _progress; }
    /// Jumps there.
    void SetProgress(float progress);

    virtual void SetStartToCurrentValue() = 0;
    virtual void SetEndToCurrentValue() = 0;

protected:
    /// Shows the value at `factor`, which an ease may take beyond [0, 1].
    virtual void OnUpdate(float factor, bool isFinished) = 0;

    /// Takes the object's tweener of that type and group, or adds one, and sets it up for a single linear run without
    /// finish handlers. Give it its ends, then call `Launch`.
    template <class T>
    static Ref<T> Prepare(SceneObject& object, float duration, int group = 0) {
        const auto present = object.GetAll<T>();
        const auto found = std::ranges::find(present, group, [](const auto& tweener) { return tweener->Group; });
        const Ref<T> tweener = found != present.end() ? *found : object.Add<T>();
        static_cast<Tweener&>(*tweener).SetUpSingleRun(duration, group);
        return tweener;
    }
    /// Plays from the beginning; without a duration, jumps to the end and stops.
    void Launch();

private:
    void OnStart() override { SetProgress(_progress); }
    void OnFrame() override;

    void SetUpSingleRun(float duration, int group);
    float Elapsed() const;

    float _progress = 0;
    float _waited = 0;
    bool _isForward = true;
};

/// A tweener of a value that can be read and blended.
template <class T>
class ValueTweener : public Tweener {
public:
    static void Describe(Fields<ValueTweener>& fields) {
        fields.template Include<Tweener>();
        fields.Add("From", &ValueTweener::From);
        fields.Add("To", &ValueTweener::To);
    }

    T From{};
    T To{};

    virtual T Value() const = 0;
    virtual void SetValue(T value) = 0;

    void SetStartToCurrentValue() override { From = Value(); }
    void SetEndToCurrentValue() override { To = Value(); }
    void SetCurrentValueToStart() { SetValue(From); }
    void SetCurrentValueToEnd() { SetValue(To); }

protected:
    void OnUpdate(float factor, bool) override { SetValue(From * (1 - factor) + To * factor); }

    /// Launches a run from the present value.
    void LaunchTo(T end) {
        From = Value();
        To = end;
        Launch();
    }
};

}  // namespace Engine
