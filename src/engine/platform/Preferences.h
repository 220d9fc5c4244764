#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A small key-value store, kept as "preferences.json" in the data folder. A missing or damaged file reads as empty.
class Preferences {
public:
    static bool Has(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void Remove(std::string_view key);

    /// Writes the store out. Logs an error and returns false if that fails.
    static bool Flush();
};

}  // namespace Engine
