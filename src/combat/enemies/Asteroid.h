#pragma once

#include <vector>

#include "combat/enemies/BackgroundEnemy.h"

namespace Korvane {

/// A solid rock. It breaks when shot, or when the ship has leant on it for long enough.
class Asteroid : public BackgroundEnemy {
public:
    static void Describe(Fields<Asteroid>& fields);

    bool DestroyOnShipHit = true;
    float CrashDelay = 2;

    void SetActive(bool isActive) override;

protected:
    void ReportDeath() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    struct Contact {
        Ref<SceneObject> Ship;
        float CrashTime = 0;

        bool IsExpired() const { return Time::Now() >= CrashTime; }
    };

    Routine BreakUnderLongContact();

    std::vector<Contact> _contacts;
    bool _isCheckingContacts = false;
};

}  // namespace Korvane
