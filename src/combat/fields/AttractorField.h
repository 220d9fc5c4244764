#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "combat/projectiles/ProjectileBase.h"

namespace Korvane {

/// Pulls what enters it to its centre, and scatters it when it ends. A boss is not pulled but hurt, once in its life.
class AttractorField : public ProjectileBase {
public:
    struct Contact {
        Ref<PlayableElement> Element;
        std::uint64_t Id = 0;
        Vec2 CaughtVelocity{0, 0};
    };

    static void Describe(Fields<AttractorField>& fields);

    /// The objects that every field leaves alone: those that one holds, and the bosses that one has hurt.
    static std::set<std::uint64_t>& CommonProcessed();

    float PullForce = 10;
    /// The share of `AreaRadius` within which things are braked.
    float InnerAreaScale = 0.2f;
    float AreaRadius = 1;
    /// Anything slower comes to rest.
    float MagnitudeThreshold = 0.01f;
    float DamageToBoss = 50;
    /// A unit that was taken off its path has no speed of its own, and would hang where it was left.
    float LeastReleaseSpeed = 0;
    std::vector<Contact> Contacts;

protected:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override;

    /// The element that it caught, if any.
    virtual Ref<PlayableElement> ProcessObject(SceneObject& obj);
    virtual void UpdateContact(PlayableElement& element);
    virtual void OnInnerAreaEnter(PlayableElement& /*element*/) {}

private:
    std::set<std::uint64_t> _stopped;
};

/// Swallows what it catches.
class BlackHole : public AttractorField {
public:
    static constexpr int TweenGroup = 5;

    static void OnSuckedIn(PlayableElement& element);

private:
    Ref<PlayableElement> ProcessObject(SceneObject& obj) override;
    void UpdateContact(PlayableElement&) override {}
};

/// Holds a number of shots and destroys the rest.
class MagneticField : public AttractorField {
public:
    static void Describe(Fields<MagneticField>& fields);

    /// The shots that it lets go are the player's.
    bool InverseProjectileOwner = false;
    /// It holds one more than this.
    int CollectedLimit = 10;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override;
};

}  // namespace Korvane
