#include "core/cloud/CloudSaveData.h"

namespace Korvane::Google {

std::optional<CloudSaveData> CloudSaveData::FromBytes(std::string_view bytes) {
    try {
        const JsonDocument document = JsonDocument::FromCbor(bytes);
        // Missing members take their defaults, so any stray map would pass for a new campaign and wipe the real one.
        if (!document.Reader().Member("Players")) return std::nullopt;
        return FromJson<CloudSaveData>(document);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string CloudSaveData::ToBytes() const { return ToJson(*this).ToCbor(); }

}  // namespace Korvane::Google
