#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/content/ContentCheck.h"
#include "engine/json/JsonDocument.h"
#include "engine/platform/Log.h"
#include "engine/video/VideoClip.h"
#include "playtest/Commands.h"

namespace Playtest {

using namespace Engine;

namespace {

/// Asking for the length opens the file, and logs an error if it is damaged.
template <class Clip>
auto CountPlayable() {
    return std::ranges::count_if(Assets::LoadAll<Clip>(""), [](const auto& clip) { return clip->Length() > 0; });
}

int CountWellFormedTextAssets() {
    int count = 0;
    for (const auto& asset : Assets::LoadAll<TextAsset>("")) {
        try {
            JsonDocument::FromText(asset->Text());
            ++count;
        } catch (const JsonError& error) {
            Log::Error("{}{}: {}", asset->Path(), TextAsset::Extension, error.what());
        }
    }
    return count;
}

}  // namespace

std::string ContentCommand() {
    const ContentSummary summary = LoadAllContent();
    const int textAssets = CountWellFormedTextAssets();
    const auto sounds = CountPlayable<AudioClip>();
    const auto movies = CountPlayable<VideoClip>();

    fmt::print("loaded {} scenes and templates, {} data assets, {} text assets, {} sounds, {} movies\n",
               summary.Templates, summary.DataAssets, textAssets, sounds, movies);
    for (const std::string& type : summary.UnusedTypes) fmt::print("no content uses {}\n", type);
    return fmt::format("unused: {}", summary.UnusedTypes.size());
}

}  // namespace Playtest
