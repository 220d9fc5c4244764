#pragma once

namespace Korvane::Core::Gameplay::EndLevelCheck {

/// A mode's test of whether its level is clear. Each level gets a fresh one, since what is found gone stays gone.
class IEndLevelCheckStrategy {
public:
    virtual ~IEndLevelCheckStrategy() = default;
    virtual bool IsLevelEnded() = 0;
};

/// Clear once no enemy but asteroids is in view.
class EndLevelCheckStrategy : public IEndLevelCheckStrategy {
public:
    bool IsLevelEnded() override;

private:
    bool _hasUnitOnScene = true;
};

/// Also waits for the spawners and the boss.
class CampaignEndLevelCheckStrategy : public EndLevelCheckStrategy {
public:
    bool IsLevelEnded() override;

private:
    bool _hasSpawnerOnScene = true;
};

/// Also waits for the arena's spawner to be switched off.
class ArenaEndLevelCheckStrategy : public EndLevelCheckStrategy {
public:
    bool IsLevelEnded() override;

private:
    bool _hasArenaSpawner = true;
};

}  // namespace Korvane::Core::Gameplay::EndLevelCheck

namespace Korvane {
using Core::Gameplay::EndLevelCheck::IEndLevelCheckStrategy;
}
