#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/DataAsset.h"

namespace Korvane::Core::Gameplay {

/// What earns stars and the bonus, and what the end of a mission sounds like.
class VictoryData : public DataAsset {
public:
    static void Describe(Fields<VictoryData>& fields) {
        fields.Add("_percentDestroyedEnemyStars", &VictoryData::PercentDestroyedEnemyStars);
        fields.Add("_bonusPercentForThreeStars", &VictoryData::BonusPercentForThreeStars);
        fields.Add("_missionVictoryAudioClip", &VictoryData::MissionVictoryAudioClip);
        fields.Add("_pauseMissionVictoryPlaySound", &VictoryData::PauseMissionVictoryPlaySound);
        fields.Add("_missionFailAudioClip", &VictoryData::MissionFailAudioClip);
        fields.Add("_pauseMissionFailPlaySound", &VictoryData::PauseMissionFailPlaySound);
        fields.Add("_bonusPercentAudioClip", &VictoryData::BonusPercentAudioClip);
        fields.Add("_bonusAudioClip", &VictoryData::BonusAudioClip);
    }

    /// The kill percentages that earn one, two and three stars.
    std::vector<float> PercentDestroyedEnemyStars;
    float BonusPercentForThreeStars = 50;
    Ref<AudioClip> MissionVictoryAudioClip;
    float PauseMissionVictoryPlaySound = 1.5f;
    Ref<AudioClip> MissionFailAudioClip;
    float PauseMissionFailPlaySound = 1.5f;
    Ref<AudioClip> BonusPercentAudioClip;
    Ref<AudioClip> BonusAudioClip;
};

}  // namespace Korvane::Core::Gameplay
