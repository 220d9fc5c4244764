/*
 * Supplies an achievements service whose handlers do nothing, and a command that registers it.
 * Once the command has run, Achiever() has an object to return, so the code that reports events
 * needs no check for a game without achievements.
 */
#pragma once

#include "core/services/IAchievementManager.h"
#include "core/vesklib/ICommand.h"

namespace Korvane::Core::Achievements {

/// The achievements service of a game that awards none.
class DummyAchievementManager final : public IAchievementManager {
public:
    void OnBackToLobby(std::string_view) override {}
    void ReportUnitKilled() override {}
    void ReportComponentsCollected(int) override {}
    void ReportAsteroidKilled() override {}
    void ReportAvoidAllProjectiles() override {}
    void ReportFirstBossKilled() override {}
    void ReportEndGameFullHealth() override {}
    void ReportUnitKilledByMegaBeam(int) override {}
    void ReportMegaBeamCreated() override {}
    void ReportPlayerKilled() override {}
    void ResetAvoidAllProjectiles() override {}
    void ReportPutMines(int) override {}
    void ReportRamEnemy() override {}
    void ReportUpgradeSystem() override {}
    void ReportEndLevel() override {}
    void ReportMateriaCollected(int) override {}
};

class ProvideAchievementsManagerCommand final : public ICommand {
public:
    void Execute() override {
        // The interface is named as the key because lookups ask for that type; under the concrete
        // class, Achiever() would not find it. Running the command again replaces the entry with a
        // new object.
        Servicer().ProvideService<IAchievementManager>(std::make_shared<DummyAchievementManager>());
    }
};

}  // namespace Korvane::Core::Achievements
