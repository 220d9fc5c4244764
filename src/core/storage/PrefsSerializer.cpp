#include "core/storage/PrefsSerializer.h"

#include "engine/platform/Preferences.h"

namespace Korvane::Tools::Serialization {

void PrefsSerializer::Read(const std::string& recordName, const Consumer& consume) {
    try {
        if (const auto text = Preferences::GetString(recordName); !text.empty()) consume(_converter->Parse(text));
    } catch (const std::exception&) {
        // A damaged record loads as nothing.
    }
}

void PrefsSerializer::Write(const std::string& recordName, const JsonDocument& document) {
    Preferences::SetString(recordName, _converter->Format(document));
    Preferences::Flush();
}

void PrefsSerializer::Delete(std::string_view recordName) {
    Preferences::Remove(recordName);
    Preferences::Flush();
}

}  // namespace Korvane::Tools::Serialization
