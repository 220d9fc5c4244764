/*
 * Declares the events that an achievements service receives, and the shorthand through which game
 * code reaches the registered one. The handlers are pure virtual, so an implementation has to
 * define each of them, if only with an empty body.
 */
#pragma once

#include <string_view>

#include "core/services/ServiceLocator.h"

namespace Korvane::Core::Achievements {

/// Hears of everything that an achievement could be awarded for.
class IAchievementManager {
public:
    virtual ~IAchievementManager() = default;

    virtual void OnBackToLobby(std::string_view lastLevelPlayed) = 0;
    virtual void ReportUnitKilled() = 0;
    virtual void ReportComponentsCollected(int amount) = 0;
    virtual void ReportAsteroidKilled() = 0;
    virtual void ReportAvoidAllProjectiles() = 0;
    virtual void ReportFirstBossKilled() = 0;
    virtual void ReportEndGameFullHealth() = 0;
    virtual void ReportUnitKilledByMegaBeam(int total) = 0;
    virtual void ReportMegaBeamCreated() = 0;
    virtual void ReportPlayerKilled() = 0;
    virtual void ResetAvoidAllProjectiles() = 0;
    virtual void ReportPutMines(int count) = 0;
    virtual void ReportRamEnemy() = 0;
    virtual void ReportUpgradeSystem() = 0;
    virtual void ReportEndLevel() = 0;
    virtual void ReportMateriaCollected(int count) = 0;
};

}  // namespace Korvane::Core::Achievements

namespace Korvane {

using Core::Achievements::IAchievementManager;

// Looks the service up at each call, so a replacement takes effect at once. It throws if none is
// registered. Do not store the reference, as replacing the service may destroy the old object.
inline IAchievementManager& Achiever() { return Service<IAchievementManager>(); }

}  // namespace Korvane
