#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/records/CampaignProgress.h"

namespace Korvane::Google {

/// What the saved game holds. Its bytes are CBOR, with the names of the local record.
struct CloudSaveData : CampaignProgress {
    static void DescribeJson(JsonFields<CloudSaveData>& fields) { CampaignProgress::DescribeJson(fields); }

    /// Nothing, unless the bytes are a whole and sound record.
    static std::optional<CloudSaveData> FromBytes(std::string_view bytes);
    std::string ToBytes() const;
};

}  // namespace Korvane::Google
