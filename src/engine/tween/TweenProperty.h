#pragma once

#include <functional>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Spline.h"

namespace Engine {

enum class Space { World, Local };

/// One thing that a tween changes.
class TweenProperty : public Tracked {
public:
    /// Once, when the tween first runs: the moment to read a starting value.
    virtual void Prepare() {}
    /// `factor` is the eased share of the way.
    virtual void Tick(float factor) = 0;
};

/// Blends a value from what it is when the tween first runs.
template <class V>
class ValueTweenProperty : public TweenProperty {
public:
    ValueTweenProperty(std::function<V()> get, std::function<void(V)> set, V to)
        : _get(std::move(get)), _set(std::move(set)), _to(to) {}

    void Prepare() override { _from = _get(); }
    void Tick(float factor) override { _set(factor == 1 ? _to : LerpUnclamped(_from, _to, factor)); }

private:
    std::function<V()> _get;
    std::function<void(V)> _set;
    V _from{};
    V _to;
};

/// Base of the properties that place an object. They do nothing once it is gone.
class PositionTweenProperty : public TweenProperty {
protected:
    PositionTweenProperty(Ref<SceneObject> target, Space space) : Target(target), InSpace(space) {}

    Vec2 Position() const;
    void SetPosition(Vec2 position) const;

    Ref<SceneObject> Target;
    Space InSpace;
};

class MoveTweenProperty : public PositionTweenProperty {
public:
    MoveTweenProperty(Ref<SceneObject> target, Vec2 to, Space space) : PositionTweenProperty(target, space), _to(to) {}

    void Prepare() override { _from = Position(); }
    void Tick(float factor) override { SetPosition(LerpUnclamped(_from, _to, factor)); }

private:
    Vec2 _from{0, 0};
    Vec2 _to;
};

/// Throws an object about its starting position, less and less, and leaves it there.
class ShakeTweenProperty : public PositionTweenProperty {
public:
    ShakeTweenProperty(Ref<SceneObject> target, Vec2 amplitude, Space space)
        : PositionTweenProperty(target, space), _amplitude(amplitude) {}

    void Prepare() override { _rest = Position(); }
    void Tick(float factor) override;

private:
    Vec2 _rest{0, 0};
    Vec2 _amplitude;
};

/// Moves an object along a spline.
class PositionPathTweenProperty : public PositionTweenProperty {
public:
    enum class LookMode { None, NextPathNode, TargetTransform };

    PositionPathTweenProperty(Ref<SceneObject> target, Spline path, Space space, bool isRelative = false)
        : PositionTweenProperty(target, space), _path(std::move(path)), _isRelative(isRelative) {}

    void Prepare() override { _start = _isRelative ? Position() : Vec2{0, 0}; }
    void Tick(float factor) override;

    /// What the object turns its up axis to.
    LookMode Look = LookMode::None;
    Ref<SceneObject> LookTarget;

protected:
    Vec2 PointAt(float factor) const { return _start + _path.PointAt(factor); }

private:
    Spline _path;
    bool _isRelative;
    Vec2 _start{0, 0};
};

}  // namespace Engine
