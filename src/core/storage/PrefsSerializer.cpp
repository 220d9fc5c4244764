/*
 * Stores each record as one converted text under its own preferences key, where an empty value
 * counts as no record. Loading hands the parsed document to the base class's consumer, and a throw
 * from either leaves the caller with nothing. Each change is flushed at once.
 */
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

// Looks for the first free key: "Save" with label "old" tries Save.old, then Save.old.1, then
// Save.old.2. Differing versions found on the way stay untouched.
std::optional<std::string> PrefsSerializer::WriteAside(const std::string& recordName, const std::string& label,
                                                       const JsonDocument& document) {
    const std::string text = _converter->Format(document);
    std::string key = recordName + "." + label;
    for (int number = 1;; ++number) {
        const std::string kept = Preferences::GetString(key);
        // The same version met again is kept once.
        if (kept == text) return key;
        if (kept.empty()) break;
        key = fmt::format("{}.{}.{}", recordName, label, number);
    }
    Preferences::SetString(key, text);
    Preferences::Flush();
    return key;
}

void PrefsSerializer::Delete(std::string_view recordName) {
    Preferences::Remove(recordName);
    Preferences::Flush();
}

}  // namespace Korvane::Tools::Serialization
