#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/records/PlayerData.h"
#include "flow/arena/GeneratedEquipmentWrapper.h"

namespace Korvane {

/// The arena's record: score, streak, and an inventory apart from the campaign's. Only Save() saves.
class ArenaProgress {
public:
    struct Data {
        static void DescribeJson(JsonFields<Data>& fields);

        /// What the next run starts with.
        int Score = 0;
        int BestScore = 0;
        /// Its storage and slots hold the ids of the wrappers in Equip.
        PlayerData Player;
        std::vector<GeneratedEquipmentPtr> Equip;
        /// Victories in a row.
        int SuccessfulRunsCount = 0;
    };

    ArenaProgress() = default;

    /// The stored progress, or a fresh one if there is no usable record.
    static std::shared_ptr<ArenaProgress> Load();
    void Save() const;

    int GetScore() const { return _data.Score; }
    void SetScore(int score) { _data.Score = score; }
    int GetBestScore() const { return _data.BestScore; }
    void TrySetBestScore(int score);

    int GetSuccessfulRunsCount() const { return _data.SuccessfulRunsCount; }
    void IncSuccessfulRunsCount();
    void ResetSuccessfulRunsCount() { _data.SuccessfulRunsCount = 0; }

    /// Gives the items their ids and puts them into storage.
    void AddEquipmentRange(std::span<const GeneratedEquipmentPtr> toAdd);
    /// Takes the items out of storage, off the ship and out of the record.
    void RemoveEquipmentRange(std::span<const GeneratedEquipmentPtr> toRemove);
    void ResetEquipment();
    /// Null if no item has that id.
    GeneratedEquipmentPtr GetEquipWrapperById(int id) const;
    std::vector<GeneratedEquipmentPtr> GetEquipment() const { return _data.Equip; }

    PlayerData& GetPlayerData() { return _data.Player; }

private:
    static constexpr std::string_view SerrializationRecordName = "arena";

    explicit ArenaProgress(Data data) : _data(std::move(data)) {}

    void SetBestScore(int score) { _data.BestScore = score; }
    int GetMaxId() const;

    Data _data;
};

}  // namespace Korvane
