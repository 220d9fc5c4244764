#pragma once

#include "core/Prelude.h"

namespace Korvane {

/// Gives the texture animator beside it a random tiling, and lets that tiling drift.
class UVTextureAnimatorHelper : public Component {
public:
    struct Vector2Range {
        static void Describe(Fields<Vector2Range>& fields);

        bool IsEmpty() const { return Min == Vec2(0) && Max == Vec2(0); }
        Vec2 Roll() const { return {Random::Range(Min.x, Max.x), Random::Range(Min.y, Max.y)}; }

        Vec2 Min{0, 0};
        Vec2 Max{0, 0};
    };

    static void Describe(Fields<UVTextureAnimatorHelper>& fields);

    Vector2Range TilingRange;
    /// Added to the tiling each second.
    Vec2 ScrollTiling{0, 0};

private:
    void OnCreate() override;

    Routine DriftTiling();
};

/// Keeps the first point of the line beside it on a point of another object.
class LineRendererHelper : public Component {
public:
    static void Describe(Fields<LineRendererHelper>& fields);

    Vec2 LocalOriginPoint{0, 0};
    Ref<SceneObject> Origin;

private:
    void OnFrame() override;
};

/// Lets an authored event place a template at a point.
class PrefabSpawner : public Component {
public:
    static void Describe(Fields<PrefabSpawner>& fields);

    void Spawn();

private:
    Ref<Template> _prefab;
    Ref<SceneObject> _point;
    bool _useParentParentPoint = true;
};

/// Lets an authored event put a sparkle out.
class BeamSparkleHelper : public Component {
public:
    static void Describe(Fields<BeamSparkleHelper>& fields);

    void Test();
};

}  // namespace Korvane
