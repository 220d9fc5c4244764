#pragma once

#include <string>
#include <vector>

#include "core/elements/SceneElementBase.h"

namespace Engine {
class AudioClip;
class Sprite;
}  // namespace Engine

namespace Korvane {

/// A blueprint component adrift. The ship collects it by touching it, the station when it leaves the battlefield.
class ComponentShard : public NetworkSceneElementBase {
public:
    static void Describe(Fields<ComponentShard>& fields);
    /// The level's scrolling root, if there is one.
    static Ref<SceneObject> Parent();

    /// One for each kind of component.
    std::vector<Ref<Sprite>> Sprites;
    int ComponentIndex = 0;
    float PlayerReachDuration = 1;
    float StopDelay = 2;
    std::string CollectSoundaName = "LootCollectSound";

    void Initialize(Vec2 velocity);

protected:
    virtual void Collect(bool byShip);

private:
    void OnTriggerEnter(Collider& other) override;
    Routine Glide(Vec2 velocity);
    Routine FlyInto(Ref<SceneObject> ship);

    std::vector<Ref<AudioClip>> _collectAudioClips;
    RoutineHandle _glide;
    bool _isTaken = false;
};

class MateriaShard : public ComponentShard {
protected:
    void Collect(bool byShip) override;
};

}  // namespace Korvane
