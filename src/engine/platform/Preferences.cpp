/*
 * Keeps preferences as strings in a map and mirrors them to a JSON file. The accessors reach the
 * map through Entries, which loads the file when the data folder is not the one it last loaded
 * for. Setters change memory only; nothing is written until Flush.
 */
#include "engine/platform/Preferences.h"

#include <charconv>
#include <map>

#include "engine/json/JsonDocument.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/scene/State.h"

namespace Engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

struct Store {
    std::filesystem::path Folder;
    Values Entries;
};

std::filesystem::path StoreFile() { return Application::DataFolder() / "preferences.json"; }

Values Load() {
    try {
        // Lives inside the try, so a failure halfway drops the entries already read instead of
        // returning part of the file.
        Values values;
        if (auto text = Files::Read(StoreFile())) {
            const JsonDocument document = JsonDocument::FromText(*text);
            const JsonReader root = document.Reader();
            for (const std::string& key : root.MemberNames()) values[key] = root.Member(key)->String();
        }
        return values;
    } catch (const std::runtime_error& error) {
        Log::Warning("Ignoring {}: {}", StoreFile().string(), error.what());
        return {};
    }
}

Values& Entries() {
    Store& store = State<Store>();
    // Compares the spelling of the paths. A change of folder replaces the whole map, and changes
    // not yet flushed go with it.
    if (store.Folder.native() != Application::DataFolder().native()) store = {Application::DataFolder(), Load()};
    return store.Entries;
}

}  // namespace

bool Preferences::Has(std::string_view key) { return Entries().contains(key); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Values& entries = Entries();
    auto found = entries.find(key);
    return found != entries.end() ? found->second : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const std::string text = GetString(key);
    int value = fallback;
    // On failure from_chars leaves value alone, so a missing, non-numeric or overflowing entry
    // gives the fallback. Text after the digits is ignored: "12abc" reads as 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void Preferences::SetString(std::string_view key, std::string_view value) { Entries()[std::string(key)] = value; }
void Preferences::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }
void Preferences::Remove(std::string_view key) { Entries().erase(std::string(key)); }

// Rewrites the whole file from memory, so anything written to it by others since it was loaded is
// replaced.
bool Preferences::Flush() {
    try {
        JsonDocument document;
        JsonWriter root = document.Writer();
        root.MakeObject();
        for (const auto& [key, value] : Entries()) root.AddMember(key).Set(value);
        Files::WriteAtomically(StoreFile(), document.ToText());
        return true;
    } catch (const std::exception& error) {
        Log::Error("The preferences were not saved: {}", error.what());
        return false;
    }
}

}  // namespace Engine
