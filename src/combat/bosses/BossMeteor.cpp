/*
 * Plays a random geyser at a steady interval during the fight and swaps geysers as parts are lost.
 * ProcessGeizers fills _activeGeizers and draws from it, while OnPartKill edits the same list.
 * Activation also changes the gravity of the shared ShardsController, which OnDestroy puts back.
 * Detaching starts the mover, first with settings for the entrance.
 */
#include "combat/bosses/BossMeteor.h"

#include <algorithm>

#include "combat/debris/ShardsController.h"
#include "combat/movers/RandomMover.h"
#include "core/utils/EnumerableExtensions.h"
#include "engine/content/Fields.h"
#include "engine/render/ParticleSystem.h"

namespace Korvane {

namespace {

bool NameHas(Ref<ParticleSystem> geyser, std::string_view text) {
    return geyser->Object().Name().find(text) != std::string::npos;
}

// Takes a single digit, so "Part12" gives "1" and shares its geysers with "Part1".
std::string FirstDigit(const std::string& name) {
    const std::size_t at = name.find_first_of("0123456789");
    return at == std::string::npos ? "" : name.substr(at, 1);
}

}  // namespace

void BossMeteor::Describe(Fields<BossMeteor>& fields) {
    fields.Include<BossBase>();
    fields.Add("TrailParticles", &BossMeteor::TrailParticles);
    fields.Add("Geizers", &BossMeteor::Geizers);
    fields.Add("GeizersUpdateTime", &BossMeteor::GeizersUpdateTime);
    fields.Add("ShardsGravity", &BossMeteor::ShardsGravity);
    fields.Add("MoverEntranceDuration", &BossMeteor::MoverEntranceDuration);
}

void BossMeteor::OnCreate() {
    BossBase::OnCreate();
    ReparentGeizers();
}

void BossMeteor::ReparentGeizers() {
    for (const auto& geyser : Geizers) geyser->Object().SetParent(Object());
}

void BossMeteor::Activate() {
    // First, since the boss may detach as it activates.
    OnDetachedSignal.AddListener(this, &BossMeteor::ActivateMover);
    BossBase::Activate();
    TrailParticles->Play();
    StartRoutine(ProcessGeizers());
    // The old gravity is kept for OnDestroy. It stays unset if the fight never starts, and then
    // OnDestroy changes nothing. A ShardsGravity of 4 becomes {0, -4}.
    _originalGravity = std::exchange(ShardsController::Instance()->Gravity, {0, -ShardsGravity});
}

void BossMeteor::OnDestroy() {
    const auto shards = ShardsController::Existing();
    if (shards && _originalGravity) shards->Gravity = *_originalGravity;
}

Routine BossMeteor::ProcessGeizers() {
    for (const auto& geyser : Geizers) {
        if (NameHas(geyser, "active")) _activeGeizers.push_back(geyser);
    }
    while (true) {
        co_await Seconds(GeizersUpdateTime);
        if (const auto geyser = PickRandom(_activeGeizers)) ActivateGeizer(geyser->Object().Name());
    }
}

void BossMeteor::ActivateGeizer(const std::string& geizerName) {
    // Plays the first geyser of that name, so geysers need different names for each to have its
    // turn.
    const auto geyser = std::ranges::find(Geizers, geizerName, [](const auto& each) { return each->Object().Name(); });
    if (geyser != Geizers.end()) (*geyser)->Play();
}

void BossMeteor::OnPartKill(Ref<BossPart> part) {
    BossBase::OnPartKill(part);
    ReplaceGeizers(part->Object().Name());
}

void BossMeteor::ReplaceGeizers(const std::string& partName) {
    const std::string key = FirstDigit(partName);
    // When part 3 dies, "geyser3_active" leaves the draw and "geyser3_destroyed" joins it.
    std::erase_if(_activeGeizers, [&](const auto& geyser) { return NameHas(geyser, key); });
    for (const auto& geyser : Geizers) {
        if (NameHas(geyser, key) && NameHas(geyser, "destroyed")) _activeGeizers.push_back(geyser);
    }
}

void BossMeteor::ActivateMover() {
    const auto mover = Object().Get<RandomMover>();
    if (!mover) return;
    mover->SetEnabled(true);
    // The mover's own settings are swapped out for the entrance and put back by the delayed call.
    // With an entrance of 5 seconds they return after 4, while the boss is still on its way in.
    const float duration = std::exchange(mover->MoveDuration, MoverEntranceDuration);
    const int points = std::exchange(mover->PointsOnPath, 2);
    const Ease ease = std::exchange(mover->EaseType, Ease::SineOut);
    // In good time for the path that follows the entrance.
    CallAfter(MoverEntranceDuration - 1, [=] {
        if (!mover) return;
        mover->MoveDuration = duration;
        mover->PointsOnPath = points;
        mover->EaseType = ease;
    });
    // Must follow the swaps, so that the new path is made with the entrance settings.
    mover->RefreshPath();
}

}  // namespace Korvane
