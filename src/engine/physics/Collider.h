#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace Engine {

class Body;

/// A solid contact, as one of its two sides sees it.
struct Collision {
    Collider& Other;
    Vec2 Point;
    /// Points away from `Other`.
    Vec2 Normal;
};

/// An outline that makes contact with others, as long as their layers meet and one of the two has a body.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    /// A trigger reports what it overlaps and stops nothing. Two that are not triggers push each other.
    bool IsTrigger = true;
    Vec2 Offset{0, 0};

    /// The body on this object or the nearest one above.
    Ref<Body> AttachedBody() const;

    /// Around the outline, in the world.
    Rect Bounds() const { return Placed().Bounds; }
    const Shape& LocalShape() const;
    PlacedShape Placed() const { return {LocalShape(), ShapeMatrix()}; }

protected:
    virtual Shape BuildShape() const = 0;
    void ShapeChanged();

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class SolidWorld;
    friend class TriggerFinder;

    Affine ShapeMatrix() const;
    /// Takes this step's place, covering the way since the last step if it is long enough to skip something.
    void Advance();

    mutable std::optional<Shape> _shape;
    std::uint32_t _shapeVersion = 0;
    PlacedShape _stepPlace;
    std::optional<Vec2> _lastOrigin;

    /// New at each enabling, so that contacts begin afresh.
    std::uint64_t _serial = 0;
    std::size_t _index = 0;
    int _treeLayer = -1;
    int _treeProxy = -1;
};

class CircleCollider : public Collider {
public:
    static void Describe(Fields<CircleCollider>& fields);

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    Shape BuildShape() const override { return Shape::Circle(_radius); }

    float _radius = 0.5f;
};

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

private:
    Shape BuildShape() const override;

    Vec2 _size{1, 1};
};

/// Any number of simple paths, concave or not. Until it is given some, it has the outline of its object's sprite.
class PolygonCollider : public Collider {
public:
    static void Describe(Fields<PolygonCollider>& fields);

    std::vector<Polygon> Paths() const;
    void SetPaths(std::vector<Polygon> paths);
    void AddPath(Polygon path);

private:
    Shape BuildShape() const override;

    std::optional<std::vector<Polygon>> _paths;
};

}  // namespace Engine
