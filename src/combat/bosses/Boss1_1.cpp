/*
 * Flips gun platforms in a loop that starts with the fight, and drops each platform when its last
 * part is gone. The flipping routines and the kill handler share Platforms, so an index into it
 * holds only until the next removal. The tweens wait for ActivateGuns, which the base calls once
 * health is low.
 */
#include "combat/bosses/Boss1_1.h"

#include "core/utils/Utils.h"
#include "engine/content/Fields.h"
#include "engine/widgets/tweeners/Tweeners.h"

namespace Korvane {

namespace {

constexpr float CycleSeconds = 4;
constexpr float SecondsBetweenPlatforms = 0.2f;

}  // namespace

void Boss1_1::Describe(Fields<Boss1_1>& fields) {
    fields.Include<BossHealthTriggered>();
    fields.Add("Platforms", &Boss1_1::Platforms);
    fields.Add("Mode", &Boss1_1::Mode);
    fields.Add("InnerGunTweens", &Boss1_1::InnerGunTweens);
}

void Boss1_1::Activate() {
    BossHealthTriggered::Activate();
    StartRoutine(ProcessPlatforms());
}

Routine Boss1_1::ProcessPlatforms() {
    for (const auto& platform : Platforms) platform->Initialize();
    while (IsAlive() && !Platforms.empty()) {
        if (Mode == PlatformMode::Random) {
            InvertPlatform(Utils::GetRandomIndex(static_cast<int>(Platforms.size())));
        } else {
            IverseAll();
        }
        // IverseAll runs as a routine of its own, so its wave takes place within this wait. With
        // 20 platforms the last one flips 3.8 seconds in, before the next wave starts at 4.
        co_await Seconds(CycleSeconds);
    }
}

Routine Boss1_1::RoutinedInverseAll() {
    // A copy, since one may be shot away meanwhile, and the next must not lose its turn.
    const auto platforms = Platforms;
    for (const auto& platform : platforms) {
        if (platform) platform->Invert();
        co_await Seconds(SecondsBetweenPlatforms);
    }
}

void Boss1_1::ActivateGuns() {
    BossHealthTriggered::ActivateGuns();
    RpcOpenGuns();
}

void Boss1_1::RpcOpenGuns() {
    for (const auto& tween : InnerGunTweens) {
        if (tween) tween->PlayForward();
    }
}

void Boss1_1::OnPartKill(Ref<BossPart> part) {
    BossHealthTriggered::OnPartKill(part);
    // The base call may already have killed the boss and emptied Platforms through OnDying, and
    // then this loop has nothing to visit.
    for (int i = 0; i < std::ssize(Platforms); ++i) {
        // The return matters, since DestroyPlatform replaces the list that the loop is walking.
        if (part->Object().Parent() == &Platforms[i]->Platform() && Platforms[i]->IsEmpty()) return DestroyPlatform(i);
    }
}

void Boss1_1::DestroyPlatform(int idx) {
    Platforms.at(idx)->Destroy();
    Platforms = Utils::RemoveAt(Platforms, idx);
}

void Boss1_1::DestroyPlatforms() {
    // The list is emptied before the first platform goes, so a part's death that comes back to
    // OnPartKill meanwhile finds no platform to destroy twice.
    for (const auto& platform : std::exchange(Platforms, {})) {
        if (platform) platform->Destroy();
    }
}

}  // namespace Korvane
