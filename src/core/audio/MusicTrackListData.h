/*
 * Holds the track lists that MusicPlayer picks from and the distance that sets off boss music. The
 * engine learns the private fields through Describe, and the getters return the lists by const
 * reference, so reading one copies nothing.
 */
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/DataAsset.h"

namespace Korvane {

/// The music for each kind of scene.
class MusicTrackListData : public DataAsset {
public:
    using Tracks = std::vector<Ref<AudioClip>>;

    static void Describe(Fields<MusicTrackListData>& fields) {
        fields.Add("_tracksMainMenu", &MusicTrackListData::_tracksMainMenu);
        fields.Add("_tracksLobby", &MusicTrackListData::_tracksLobby);
        fields.Add("_tracksGame", &MusicTrackListData::_tracksGame);
        fields.Add("_tracksBattleBoss", &MusicTrackListData::_tracksBattleBoss);
        fields.Add("_distanceToPlayBossMusic", &MusicTrackListData::_distanceToPlayBossMusic);
    }

    const Tracks& TracksMainMenu() const { return _tracksMainMenu; }
    const Tracks& TracksLobby() const { return _tracksLobby; }
    const Tracks& TracksGame() const { return _tracksGame; }
    const Tracks& TracksBattleBoss() const { return _tracksBattleBoss; }
    /// How near to the world's origin a boss comes before its music starts.
    float DistanceToPlayBossMusic() const { return _distanceToPlayBossMusic; }

private:
    Tracks _tracksMainMenu;
    Tracks _tracksLobby;
    // Gives way to the tracks of a LevelMusic in the scene, if that has some.
    Tracks _tracksGame;
    // During a boss battle this list comes before even a level's own tracks.
    Tracks _tracksBattleBoss;
    // The comparison includes the limit, so a boss at exactly 30 counts as near.
    float _distanceToPlayBossMusic = 30;
};

}  // namespace Korvane
