#include <fmt/format.h>

#include <filesystem>

#include "core/records/SaveData.h"
#include "core/settings/UserSettings.h"
#include "core/storage/AES.h"
#include "core/storage/FileSerializer.h"
#include "core/storage/JsonDotNetConverter.h"
#include "core/storage/StorageSettings.h"
#include "engine/platform/Files.h"
#include "flow/arena/ArenaProgress.h"
#include "flow/arena/ArenaSettings.h"
#include "playtest/Commands.h"

namespace Playtest {

using namespace Korvane;

namespace {

namespace fs = std::filesystem;

std::string FileOf(std::string_view record) {
    return Tools::Serialization::FileSerializerFactory::FilePath() + std::string(record) +
           std::string(Tools::Serialization::FileSerializerFactory::Extension);
}

/// Null if there is no such file. Throws a Failure if there is one that the game could not use.
template <class Record>
std::optional<Record> Read(std::string_view name) {
    const std::optional<std::string> bytes = Engine::Files::Read(FileOf(name));
    if (!bytes) return std::nullopt;
    const JsonDotNetConverter converter(
        std::make_unique<Tools::Encryption::AESEncrypter>(Tools::Encryption::StorageSettings::Instance().Password));
    try {
        return FromJson<Record>(converter.Parse(*bytes));
    } catch (const std::exception& error) {
        throw Failure(fmt::format("the record \"{}\" is damaged: {}", name, error.what()));
    }
}

std::string ItemsOf(const PlayerData& player) {
    const auto fitted = std::ranges::count_if(player.Equipped, [](int id) { return id != PlayerData::EmptySlot; });
    return fmt::format("{} items stored and {} fitted, {} materia", player.Storage.size(), fitted, player.Materia);
}

}  // namespace

std::string RecordsCommand() {
    std::vector<std::string> lines;
    if (const auto save = Read<SaveData>(SaveData::SerrializationRecordName)) {
        lines.push_back(
            fmt::format("campaign: {} levels passed, {}", save->PassedLevels.size(), ItemsOf(save->Players.at(0))));
    }
    if (Read<UserSettings>(UserSettings::SerrializationRecordName)) lines.emplace_back("settings: sound");
    if (const auto arena = Read<ArenaProgress::Data>("arena")) {
        // The game still plays such a streak, as the longest it builds waves for, so the record is kept as it is.
        if (arena->SuccessfulRunsCount > ArenaSettings::LongestStreak) {
            throw Failure(
                fmt::format("the record \"arena\" holds a streak of {} victories, past the {} that the arena plays",
                            arena->SuccessfulRunsCount, ArenaSettings::LongestStreak));
        }
        lines.push_back(
            fmt::format("arena: {} runs won in a row, {}", arena->SuccessfulRunsCount, ItemsOf(arena->Player)));
    }
    for (const std::string& line : lines) fmt::print("{}\n", line);

    // A copy set aside means that the game once met a record it could not use.
    const fs::path folder = fs::path(FileOf("x")).parent_path();
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".damaged") != std::string::npos)
            throw Failure(fmt::format("a damaged record was set aside as {}", entry.path().string()));
    }
    return fmt::format("{} records, all sound", lines.size());
}

}  // namespace Playtest
