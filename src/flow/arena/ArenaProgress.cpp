/*
 * Keeps the arena's score, streak and items in one Data value, which Load reads and Save writes
 * under the same record name. The items live in Equip, while the player's storage and slots refer
 * to them by id, so adding, removing and resetting must change both sides together.
 */
#include "flow/arena/ArenaProgress.h"

#include <algorithm>

#include "core/services/ServiceLocator.h"
#include "core/storage/ISerializer.h"
#include "core/utils/SaturatingAdd.h"

namespace Korvane {

void ArenaProgress::Data::DescribeJson(JsonFields<Data>& fields) {
    fields.Add("Score", &Data::Score);
    fields.Add("BestScore", &Data::BestScore);
    fields.Add("Player", &Data::Player);
    fields.Add("Equip", &Data::Equip);
    fields.Add("SuccessfulRunsCount", &Data::SuccessfulRunsCount);
    fields.Require("a streak of 0 or more", [](const Data& data) { return data.SuccessfulRunsCount >= 0; });
}

std::shared_ptr<ArenaProgress> ArenaProgress::Load() {
    Data data = Service<ISerializer>().Load<Data>(SerrializationRecordName).value_or(Data());
    return std::make_shared<ArenaProgress>(ArenaProgress(std::move(data)));
}

void ArenaProgress::Save() const { Service<ISerializer>().Save(SerrializationRecordName, _data); }

void ArenaProgress::TrySetBestScore(int score) {
    if (score > _data.BestScore) SetBestScore(score);
}

void ArenaProgress::IncSuccessfulRunsCount() {
    // Saturates so that a streak at int's upper limit cannot wrap below 0, which the record's
    // requirement would not accept.
    _data.SuccessfulRunsCount = SaturatingAdd(_data.SuccessfulRunsCount, 1);
}

void ArenaProgress::AddEquipmentRange(std::span<const GeneratedEquipmentPtr> toAdd) {
    for (const GeneratedEquipmentPtr& wrapper : toAdd) {
        // The largest id is sought again for each item, as the one just added counts too: with ids
        // 3 and 7 present, two new items get 8 and 9.
        wrapper->Id = SaturatingAdd(GetMaxId(), 1);
        _data.Equip.push_back(wrapper);
        _data.Player.AddToStorage(wrapper->Id);
    }
}

void ArenaProgress::RemoveEquipmentRange(std::span<const GeneratedEquipmentPtr> toRemove) {
    for (const GeneratedEquipmentPtr& wrapper : toRemove) {
        std::erase(_data.Player.Storage, wrapper->Id);
        _data.Player.RemoveEquippedFromShip(std::array{wrapper->Id});
        std::erase(_data.Equip, wrapper);
    }
}

void ArenaProgress::ResetEquipment() {
    _data.Equip.clear();
    _data.Player.ResetStorage();
    _data.Player.ResetEquippedOnShip();
}

GeneratedEquipmentPtr ArenaProgress::GetEquipWrapperById(int id) const {
    const auto wrapper = std::ranges::find(_data.Equip, id, &GeneratedEquipmentWrapper::Id);
    return wrapper == _data.Equip.end() ? nullptr : *wrapper;
}

int ArenaProgress::GetMaxId() const {
    // Starts at 0, so the first item of an empty record gets id 1.
    int largest = 0;
    for (const GeneratedEquipmentPtr& wrapper : _data.Equip) largest = std::max(largest, wrapper->Id);
    return largest;
}

}  // namespace Korvane
