/*
 * Merges the YAML tables under Texts into one map, from a key to one optional text per language,
 * and answers lookups from it by the index of the current language. That index is kept apart from
 * the tables, so changing the language reloads nothing and the next lookup reads another slot.
 * Faults in a table are logged or collected in Problems, and FindProblems adds the gaps it finds
 * in the merged result.
 */
#include "engine/widgets/text/Localization.h"

#include <array>
#include <map>
#include <optional>

#include "engine/content/ContentFiles.h"
#include "engine/platform/Log.h"
#include "engine/scene/State.h"
#include "engine/widgets/text/Fonts.h"
#include "engine/widgets/text/Utf8.h"

namespace Engine {
namespace {

// Parallel to Codes: one index picks the name, the code and the slot in Translations, so
// "Russian", "ru" and slot 1 belong together. A new language needs an entry at the same position
// in both arrays.
const std::array<std::string, 3> Names{"English", "Russian", "Chinese"};
constexpr std::array<std::string_view, 3> Codes{"en", "ru", "zh"};

struct Choice {
    std::size_t Language = 0;
};

struct Tables {
    using Translations = std::array<std::optional<std::string>, Codes.size()>;

    Tables() {
        for (const std::string& file : ContentFiles::List("Texts", ".yaml")) {
            // Caught per file, so one bad table does not keep the others from loading. Keys it
            // added before the error stay.
            try {
                const Node table = ContentFiles::Yaml(file + ".yaml");
                // Its texts would each be missing where they are used, and most are used by the code alone.
                if (table.Entries().empty()) table.Fail("the file holds no texts");
                for (const auto& [key, translations] : table.Entries()) Add(file, key, translations);
            } catch (const ContentError& error) {
                Log::Error("{}", error.what());
            }
        }
    }

    void Add(const std::string& file, const std::string& key, const Node& node) {
        Translations translations;
        for (const auto& [code, text] : node.Entries()) {
            const auto language = std::ranges::find(Codes, code);
            if (language == Codes.end()) {
                // In an unquoted flow mapping such as {en: Yes, sir}, the comma ends the text and
                // "sir" is read as a further key, which lands here.
                Problems.push_back(
                    fmt::format("{}: '{}' has no language '{}'; quote a text with commas", file, key, code));
            } else {
                translations[language - Codes.begin()] = text.Text();
            }
        }
        // The first table to bring a key wins. A repeat with equal texts passes silently, and one
        // that differs is only reported.
        const auto [entry, isNew] = Texts.emplace(key, translations);
        if (!isNew && entry->second != translations) {
            Problems.push_back(fmt::format("{}: '{}' has other texts in another table", file, key));
        }
    }

    const std::string* Find(std::string_view key) const {
        const auto found = Texts.find(key);
        if (found == Texts.end()) return nullptr;
        const auto& text = found->second[State<Choice>().Language];
        return text ? &*text : nullptr;
    }

    std::map<std::string, Translations, std::less<>> Texts;
    std::vector<std::string> Problems;
};

}  // namespace

const std::string& Localization::Language() { return Names[State<Choice>().Language]; }

void Localization::SetLanguage(std::string_view language) {
    const auto found = std::ranges::find(Names, language);
    if (found == Names.end()) {
        Log::Error("There are no texts in the language '{}'", language);
        return;
    }
    State<Choice>().Language = found - Names.begin();
}

std::string Localization::Get(std::string_view key) {
    const std::string* text = State<Tables>().Find(key);
    return text ? *text : std::string(key);
}

bool Localization::Has(std::string_view key) { return State<Tables>().Find(key) != nullptr; }

std::vector<std::string> Localization::FindProblems() {
    std::vector<std::string> problems = State<Tables>().Problems;
    for (const auto& [key, translations] : State<Tables>().Texts) {
        for (std::size_t language = 0; language < Names.size(); ++language) {
            if (!translations[language]) problems.push_back(fmt::format("'{}' has no {} text", key, Names[language]));
            for (const char32_t character : DecodeUtf8(translations[language].value_or(""))) {
                // A line break is never drawn, since TextLayout::Wrap splits the text there, so no
                // font needs it.
                if (character == U'\n' || Fonts::Has(character)) continue;
                problems.push_back(fmt::format("No font has U+{:04X}, in the {} text of '{}'",
                                               static_cast<std::uint32_t>(character), Names[language], key));
            }
        }
    }
    return problems;
}

}  // namespace Engine
