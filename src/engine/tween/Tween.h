#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenProperty.h"

namespace Engine {

enum class Loop { Restart, PingPong };

/// Changes things over time. A tween plays from the moment it is made, and goes when it completes or its owner does:
///
///     Tween::Start(this, 0.5f).MoveTo(Object(), {0, 2}).SetEase(Ease::SineOut).OnComplete([this] { Land(); });
///
/// Keep it in a `Ref<Tween>`. A chain or a flow is a tween that others are appended to or inserted in.
class Tween final : public Tracked {
public:
    static constexpr int Forever = -1;

    static Tween& Start(const Tracked* owner, float duration);
    /// An empty chain or flow, which grows to hold what it is given.
    static Tween& StartFlow(const Tracked* owner) { return Start(owner, 0); }

    /// Ends every tween of the game, whoever owns it, without completing any.
    static void DestroyAll();
    static int Count();
    /// The frame loop's call.
    static void AdvanceAll();

    Tween(const Tracked* owner, float duration);

    Tween& Add(std::unique_ptr<TweenProperty> property);
    /// Calls `apply` with the eased share of the way.
    Tween& Drive(std::function<void(float)> apply);
    template <class V>
    Tween& To(std::type_identity_t<std::function<V()>> get, std::type_identity_t<std::function<void(V)>> set, V to) {
        return Add(std::make_unique<ValueTweenProperty<V>>(std::move(get), std::move(set), to));
    }
    Tween& MoveTo(Ref<SceneObject> object, Vec2 position, Space space = Space::World);
    Tween& RotateTo(Ref<SceneObject> object, float localDegrees);
    Tween& ScaleTo(Ref<SceneObject> object, Vec2 localScale);
    Tween& Shake(Ref<SceneObject> object, Vec2 amplitude, Space space);
    Tween& FollowPath(Ref<SceneObject> object, Spline path, Space space);

    /// From then on `inner` runs on this tween's clock, and goes with it.
    Tween& Insert(float time, Tween& inner);
    Tween& Append(Tween& inner) { return Insert(_duration, inner); }
    Tween& AppendDelay(float seconds);

    Tween& SetEase(Ease ease);
    Tween& SetIterations(int count, Loop loop);
    Tween& SetTimeScale(float scale);
    Tween& UseUnscaledTime();
    /// Stays when complete, to be restarted.
    Tween& KeepWhenComplete();
    /// Moves only when its owner calls `Advance`.
    Tween& AdvanceByHand();
    Tween& OnStart(std::function<void()> call);
    Tween& OnComplete(std::function<void()> call);

    void Play() { _paused = false; }
    void Pause() { _paused = true; }
    void Restart();
    void GoTo(float time);
    void Advance(float seconds);
    void Destroy();

    bool IsRunning() const { return !_paused && !_complete; }
    bool IsComplete() const { return _complete; }
    /// Of one iteration.
    float Duration() const { return _duration; }
    float Elapsed() const { return _elapsed; }

private:
    struct Inner {
        float Start = 0;
        Ref<Tween> Part;
    };

    float TotalDuration() const;
    /// Where in one iteration, played forwards, the elapsed time lies.
    float TimeInIteration() const;
    void MoveInners(float time);

    Ref<const Tracked> _owner;
    std::vector<std::unique_ptr<TweenProperty>> _properties;
    std::vector<Inner> _inners;
    Callback<> _onStart;
    Callback<> _onComplete;

    float _duration;
    float _elapsed = 0;
    float _innersTime = 0;
    float _timeScale = 1;
    int _iterations = 1;
    Ease _ease = Ease::Linear;
    Loop _loop = Loop::Restart;
    bool _unscaled = false;
    bool _kept = false;
    bool _byHand = false;
    bool _paused = false;
    bool _prepared = false;
    bool _started = false;
    bool _complete = false;
};

}  // namespace Engine
