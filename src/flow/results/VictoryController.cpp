/*
 * Turns game events into running tallies and, on victory, into a stored mission result. OnStart
 * subscribes to the events and OnEvent sorts them into the counts. The percentage, star and bonus
 * getters work from the current tallies at each call, so nothing is cached. A victory stores the
 * best percentage under the scene's name, while a failure only plays its sound.
 */
#include "flow/results/VictoryController.h"

#include "combat/enemies/MovableEnemy.h"
#include "combat/enemies/Touret.h"
#include "core/audio/SoundPlayer.h"
#include "core/records/SaveData.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/text/Label.h"
#include "flow/level/GameController.h"
#include "flow/results/EndGameFirstLevel.h"
#include "flow/results/MateriaCollector.h"
#include "flow/results/VictoryData.h"

namespace Korvane::Core::Gameplay {
namespace {

// A failed cast gives null, so other enemies yield false. Boss turrets stay out of both the total
// and the kills.
bool IsCountedTurret(Ref<EnemyBase> enemy) {
    const auto turret = enemy.As<Touret>();
    return turret && !turret->IsBossTurret();
}

// The bonus rests on the collector's count, not on _counts.CollectedMateria. Without a collector
// it is 0.
int MateriaOfThisLevel() {
    const auto* collector = GameController::Instance()->MateriaCollector();
    return collector ? collector->Collected() : 0;
}

}  // namespace

void VictoryController::Describe(Fields<VictoryController>& fields) {
    fields.Add("victoryData", &VictoryController::_victoryData);
    fields.Add("_debugOverlay", &VictoryController::_debugOverlayPrefab);
}

void VictoryController::OnCreate() {
    // A spare copy leaves before it adds the scene listener, so only the lasting one clears its
    // counts this way.
    if (!BecomeLastingInstance(SpareCopy::RemovesComponent)) return;
    Scenes::Loaded().AddListener(this, [this](const std::string&, LoadMode mode) {
        // A scene loaded in another mode leaves the counts running.
        if (mode == LoadMode::Single) _counts = {};
    });
}

void VictoryController::OnStart() {
    using enum EVENT_TYPE;
    for (const auto type : {MATERIA_COLLECTED_NOW, ENEMY_DIED, ENEMY_SPAWNED, COUNT_ENEMIES_FROM_SPAWNER,
                            END_MISSION_VICTORY, END_MISSION_FAIL}) {
        EventManager::Instance()->AddListener(type, this);
    }
}

void VictoryController::OnFrame() {
    if (Input::KeyDown(KeyCode::F9)) _showDebug = !_showDebug;
    if (_showDebug) {
        if (!_debugOverlay) _debugOverlay = Instantiate(_debugOverlayPrefab);
        _debugOverlay->GetInChildren<Label>()->SetText(DebugText());
    } else if (_debugOverlay) {
        _debugOverlay->Destroy();
    }
}

void VictoryController::OnEvent(EVENT_TYPE type, Ref<Component>, const EventParam& param) {
    switch (type) {
        case EVENT_TYPE::ENEMY_DIED: EnemyDied(param.AsRef<EnemyBase>()); break;
        case EVENT_TYPE::MATERIA_COLLECTED_NOW: ++_counts.CollectedMateria; break;
        case EVENT_TYPE::ENEMY_SPAWNED:
            if (IsCountedTurret(param.AsRef<EnemyBase>())) ++_counts.SpawnedTurrets;
            break;
        case EVENT_TYPE::COUNT_ENEMIES_FROM_SPAWNER:
            // Here param[0] is the template and param[1] how many of it will come. Only templates
            // with a MovableEnemy at the root count, as turrets are added one by one on
            // ENEMY_SPAWNED.
            if (const auto unit = param[0].AsRef<Template>(); unit && unit->Root().Get<MovableEnemy>()) {
                _counts.EnemiesToSpawn += param[1].As<int>();
            }
            break;
        case EVENT_TYPE::END_MISSION_VICTORY: EndMissionVictory(); break;
        case EVENT_TYPE::END_MISSION_FAIL: EndMissionFail(); break;
        default: break;
    }
}

void VictoryController::EnemyDied(Ref<EnemyBase> enemy) {
    if (enemy.As<MovableEnemy>()) {
        ++_movableDied;
        ++_counts.DestroyedEnemies;
    } else if (IsCountedTurret(enemy)) {
        ++_turretsDied;
        ++_counts.DestroyedEnemies;
    }
}

float VictoryController::GetPercentDestroyedEnemies() const {
    if (EnemyTotal() == 0) return 100;
    // With 10 announced units and 2 turrets, 9 kills give 75. The cap is needed because a movable
    // enemy's death counts even if no spawner announced it: 13 kills would give 108.
    return std::min(100.f, 100.f * static_cast<float>(_counts.DestroyedEnemies) / static_cast<float>(EnemyTotal()));
}

int VictoryController::GetCountStarsByPercent(float percent) const {
    // The highest threshold is tried first. With thresholds of 30, 60 and 90, 75 percent misses
    // the third, passes the second and returns 2. The list needs three entries, since at() throws
    // for a missing one.
    for (int stars = 3; stars > 0; --stars) {
        if (percent >= _victoryData->PercentDestroyedEnemyStars.at(stars - 1)) return stars;
    }
    return NoStars;
}

float VictoryController::BonusPercentForThreeStars() const { return _victoryData->BonusPercentForThreeStars; }

int VictoryController::GetMateriaBonus() const {
    // Rounds up: at 50 percent, 7 pieces earn 3.5, which becomes 4 and makes 11 with the bonus.
    return static_cast<int>(std::ceil(BonusPercentForThreeStars() * static_cast<float>(MateriaOfThisLevel()) / 100));
}

int VictoryController::GetMateriaWithBonus() const { return MateriaOfThisLevel() + GetMateriaBonus(); }

void VictoryController::PlayBonusPercentSound() const {
    SoundPlayer::Instance()->PlayUISound(_victoryData->BonusPercentAudioClip);
}

void VictoryController::PlayBonusSound() const { SoundPlayer::Instance()->PlayUISound(_victoryData->BonusAudioClip); }

void VictoryController::EndMissionVictory() {
    SoundPlayer::Instance()->PlayPausedSound(_victoryData->PauseMissionVictoryPlaySound,
                                             _victoryData->MissionVictoryAudioClip);
    // The first level is recorded as 100, however many enemies got away.
    const float percent = IsFirstLevel() ? 100 : GetPercentDestroyedEnemies();
    auto& missions = SaveData::Instance().MissionsDatas;
    const auto stored = std::ranges::find(missions, Scenes::ActiveName(), &MissionData::MissionName);
    if (stored == missions.end()) {
        missions.push_back({Scenes::ActiveName(), percent});
    } else {
        // A weaker replay can't lower the record: with 80 stored, a run of 65 leaves 80.
        stored->PercentSuccess = std::max(stored->PercentSuccess, percent);
    }
    SaveData::Save();
}

void VictoryController::EndMissionFail() {
    SoundPlayer::Instance()->PlayPausedSound(_victoryData->PauseMissionFailPlaySound,
                                             _victoryData->MissionFailAudioClip);
}

std::string VictoryController::DebugText() const {
    return fmt::format(
        "Collected materia:{}\nEnemies total:{}\nEnemies kills:{}\n"
        "Movable Enemies->Total:{} |Died:{}\nTurrets Enemies->Total:{} |Died:{}",
        _counts.CollectedMateria, EnemyTotal(), _counts.DestroyedEnemies, _counts.EnemiesToSpawn, _movableDied,
        _counts.SpawnedTurrets, _turretsDied);
}

}  // namespace Korvane::Core::Gameplay
