#pragma once

#include "core/audio/MusicTrackListData.h"

namespace Korvane {

/// Gives its level tracks of its own, in place of the common list.
class LevelMusic : public Component {
public:
    static void Describe(Fields<LevelMusic>& fields) { fields.Add("Tracks", &LevelMusic::Tracks); }

    MusicTrackListData::Tracks Tracks;
};

}  // namespace Korvane
