/*
 * Loads all the game's content and looks for faults in its text assets, labels, sounds and movies.
 * Faults found by the checks here go to the log as errors and do not stop the others, so one run
 * can report many. The printed line gives the counts of what was loaded, and the returned words
 * only tell how many types no content uses.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/catalogue/BlueprintsDatabase.h"
#include "core/catalogue/Items.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Template.h"
#include "engine/json/JsonDocument.h"
#include "engine/platform/Log.h"
#include "engine/video/VideoClip.h"
#include "engine/widgets/text/Fonts.h"
#include "engine/widgets/text/Label.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/text/Utf8.h"
#include "playtest/Commands.h"

namespace Playtest {

using namespace Engine;

namespace {

/// Asking for the length opens the file, and logs an error if it is damaged.
template <class Clip>
auto CountPlayable() {
    // A clip whose length comes out as 0 is left out of the count.
    return std::ranges::count_if(Assets::LoadAll<Clip>(""), [](const auto& clip) { return clip->Length() > 0; });
}

// Counts the text assets that parse as JSON, catalogues included; a broken one is not counted.
int CountWellFormedTextAssets() {
    int count = 0;
    for (const auto& asset : Assets::LoadAll<TextAsset>("")) {
        // The catalogues tell of their own faults, at the line, as they load.
        const bool catalogue =
            asset->Path() == Korvane::Items::AssetPath || asset->Path() == Korvane::BlueprintsDatabase::AssetPath;
        try {
            JsonDocument::FromText(asset->Text());
            ++count;
        } catch (const JsonError& error) {
            if (!catalogue) {
                // The line number is raised to at least 1, so the message always points at a line
                // of the file.
                Log::Error("{}{}:{}: {}", asset->Path(), TextAsset::Extension, std::max(error.LineIn(asset->Text()), 1),
                           error.what());
            }
        }
    }
    return count;
}

// A label with a key is judged by the key alone, as its text is looked up. One without a key shows
// its own text, so each character needs a glyph in the fonts, except the line break, which is not
// drawn.
void CheckLabel(const Label& label, const Template& file) {
    if (!label.Key().empty()) {
        if (!Localization::Has(label.Key()))
            Log::Error("{}: {}: there is no text '{}'", file.Path(), label.Path(), label.Key());
    } else if (!std::ranges::all_of(DecodeUtf8(label.Text()), [](char32_t c) { return c == U'\n' || Fonts::Has(c); })) {
        Log::Error("{}: {}: the fonts lack a character of '{}'", file.Path(), label.Path(), label.Text());
    }
}

void CheckTexts() {
    for (const std::string& problem : Localization::FindProblems()) Log::Error("{}", problem);
    for (const auto& file : Assets::LoadAll<Template>("")) {
        // Inactive objects are searched too, so that a label that starts out hidden is still
        // checked.
        for (const auto& label : file->Root().GetAllInChildren<Label>(Search::IncludeInactive))
            CheckLabel(*label, *file);
    }
}

}  // namespace

std::string ContentCommand() {
    const ContentSummary summary = LoadAllContent();
    const int textAssets = CountWellFormedTextAssets();
    CheckTexts();
    const auto sounds = CountPlayable<AudioClip>();
    const auto movies = CountPlayable<VideoClip>();
    // The catalogues report their own faults as they load.
    const auto items = Korvane::Items::Instance().Equipments.size();
    const auto blueprints = Korvane::BlueprintsDatabase::Instance().Blueprints.size();

    fmt::print(
        "loaded {} scenes and templates, {} data assets, {} text assets, {} sounds, {} movies, {} items, {} "
        "blueprints\n",
        summary.Templates, summary.DataAssets, textAssets, sounds, movies, items, blueprints);
    for (const std::string& type : summary.UnusedTypes) fmt::print("no content uses {}\n", type);
    return fmt::format("unused: {}", summary.UnusedTypes.size());
}

}  // namespace Playtest
