#pragma once

#include <string>

#include "core/Prelude.h"

namespace Korvane {

/// Adjusts each unit that the spawner on its object makes.
class SpawnAdapter : public Component {
protected:
    void OnCreate() override;
    virtual void Adapt(Ref<SceneObject> unit) = 0;
};

/// Throws each unit out in one direction; after `Delay` it goes for the player.
class FollowerSpawnAdapter : public SpawnAdapter {
public:
    static void Describe(Fields<FollowerSpawnAdapter>& fields);

    float Delay = 0;
    Vec2 InitialMoveDirection{0, 0};

private:
    void Adapt(Ref<SceneObject> unit) override;
};

/// Draws each unit in another layer for a while, so that it can come out from under its carrier.
class ShiftSortingOrder : public SpawnAdapter {
public:
    static void Describe(Fields<ShiftSortingOrder>& fields);

    std::string InitialLayerName;
    int InitialLayerOrder = 0;
    float Delay = 0;

private:
    void Adapt(Ref<SceneObject> unit) override;
};

/// Turns each unit from upright to `Rotation`.
class SpawnUnitAlign : public SpawnAdapter {
public:
    static void Describe(Fields<SpawnUnitAlign>& fields);

    float Rotation = 0;
    float Duration = 0;

private:
    void Adapt(Ref<SceneObject> unit) override;
};

/// What `ShiftSortingOrder` puts on a unit.
class DelayedSortingOrderShift : public Component {
public:
    std::string InitialLayerName;
    int InitialLayerOrder = 0;
    std::string FinalLayerName;
    int FinalLayerOrder = 0;
    float Delay = 0;

    void Initialize(std::string initialLayerName, int initialLayerOrder, std::string finalLayerName,
                    int finalLayerOrder, float delay);

private:
    void OnStart() override;
    void Apply(const std::string& layerName, int order);
};

}  // namespace Korvane
