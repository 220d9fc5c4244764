#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The game's texts in every language: all tables in content/Texts, merged.
class Localization {
public:
    static const std::string& Language();
    /// Relabels what is on screen. An unknown language logs an error and changes nothing.
    static void SetLanguage(std::string_view language);

    /// The text of the key in the current language, or the key itself when there is none.
    static std::string Get(std::string_view key);
    static bool Has(std::string_view key);

    /// One line for each text that a language lacks, and for each character that no font has.
    static std::vector<std::string> FindProblems();
};

}  // namespace Engine
