/*
 * Breaks a rock once a player's ship has stayed against it for CrashDelay seconds. Collisions add
 * entries to _contacts and erase them, and one polling routine, started by the first contact,
 * watches that list. It calls Kill when an entry's time has come.
 */
#include "combat/enemies/Asteroid.h"

#include "core/services/IAchievementManager.h"
#include "core/utils/Tags.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/tweeners/Tweener.h"

namespace Korvane {

namespace {

constexpr float ContactCheckPeriod = 0.5f;

}  // namespace

void Asteroid::Describe(Fields<Asteroid>& fields) {
    fields.Include<BackgroundEnemy>();
    fields.Add("DestroyOnShipHit", &Asteroid::DestroyOnShipHit);
    fields.Add("CrashDelay", &Asteroid::CrashDelay);
}

void Asteroid::SetActive(bool isActive) {
    BackgroundEnemy::SetActive(isActive);
    for (const auto& tweener : Object().GetAll<Tweener>()) {
        if (isActive) {
            tweener->PlayForward();
        } else {
            tweener->SetEnabled(false);
        }
    }
}

void Asteroid::ReportDeath() { Achiever().ReportAsteroidKilled(); }

void Asteroid::OnCollisionEnter(const Collision& collision) {
    const Ref<SceneObject> touched = collision.Other.Object();
    if (!DestroyOnShipHit || !touched->HasTag(Tags::Player)) return;

    // A ship already listed keeps its first deadline, so a repeated enter does not put off the
    // crash.
    if (std::ranges::none_of(_contacts, [&](const Contact& contact) { return contact.Ship == touched; })) {
        _contacts.push_back({touched, Time::Now() + CrashDelay});
    }
    if (!std::exchange(_isCheckingContacts, true)) StartRoutine(BreakUnderLongContact());
}

void Asteroid::OnCollisionExit(const Collision& collision) {
    const Ref<SceneObject> left = collision.Other.Object();
    std::erase_if(_contacts, [&](const Contact& contact) { return contact.Ship == left; });
}

Routine Asteroid::BreakUnderLongContact() {
    // With no contacts none_of is true, so the loop idles until the next one. At CrashDelay 2, a
    // touch at 10 s expires at 12 s and is noticed up to half a second later.
    do {
        co_await Seconds(ContactCheckPeriod);
    } while (std::ranges::none_of(_contacts, &Contact::IsExpired));
    Kill();
}

}  // namespace Korvane
