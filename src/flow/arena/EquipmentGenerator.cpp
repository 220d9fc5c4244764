/*
 * Rolls the arena's prizes from the ranges, weights and attribute lists in ArenaEquipmentSettings.
 * AddEquipment forces an item of a chosen type, and Generate fills up the drop with types picked
 * by weight. Both go through Create, which copies a random catalogue item, has SetupStats replace
 * its attributes and wraps the result. The settings are held by reference, so they must outlive
 * the generator.
 */
#include "flow/arena/EquipmentGenerator.h"

#include <algorithm>
#include <cmath>

#include "core/catalogue/Items.h"
#include "core/settings/GameSettings.h"
#include "core/utils/EnumerableExtensions.h"

namespace Korvane {

void ArenaEquipmentSettings::Settings::Describe(Fields<Settings>& fields) {
    fields.Add("Type", &Settings::Type);
    fields.Add("ChanceWeight", &Settings::ChanceWeight);
    fields.Add("MandatoryAttributes", &Settings::MandatoryAttributes);
    fields.Add("ProhibitedAttributes", &Settings::ProhibitedAttributes);
}

void ArenaEquipmentSettings::Stat::Describe(Fields<Stat>& fields) {
    fields.Add("Attribute", &Stat::Attribute);
    fields.Add("Range", &Stat::Range);
    fields.Add("ForceInt", &Stat::ForceInt);
}

void ArenaEquipmentSettings::Describe(Fields<ArenaEquipmentSettings>& fields) {
    fields.Add("DropAmountRange", &ArenaEquipmentSettings::DropAmountRange);
    fields.Add("StatAmountRange", &ArenaEquipmentSettings::StatAmountRange);
    fields.Add("DefaultGunDamage", &ArenaEquipmentSettings::DefaultGunDamage);
    fields.Add("_equipSettings", &ArenaEquipmentSettings::_equipSettings);
    fields.Add("_statsRollRange", &ArenaEquipmentSettings::_statsRollRange);
}

Ref<ArenaEquipmentSettings> ArenaEquipmentSettings::LoadAsset() {
    return Assets::Load<ArenaEquipmentSettings>(GameSettings::ArenaEquipmentSettingsPath);
}

float ArenaEquipmentSettings::RollValueForAttribute(ShipIngameAttribute attr) const {
    const Stat* stat = FindStat(attr);
    if (!stat) return 0;
    const float value = stat->Range.Roll();
    // With ForceInt a roll of 7.8 gives 7, and a negative one goes down as well: -0.5 gives -1.
    return stat->ForceInt ? std::floor(value) : value;
}

const ArenaEquipmentSettings::Settings& ArenaEquipmentSettings::SettingsFor(EquipmentType equipType) const {
    // Stands in for a type without an entry, giving it weight 0 and two empty lists. It is static
    // because a reference to it is returned.
    static const Settings none;
    const auto found = std::ranges::find(_equipSettings, equipType, &Settings::Type);
    return found == _equipSettings.end() ? none : *found;
}

const ArenaEquipmentSettings::Stat* ArenaEquipmentSettings::FindStat(ShipIngameAttribute attr) const {
    const auto found = std::ranges::find(_statsRollRange, attr, &Stat::Attribute);
    return found == _statsRollRange.end() ? nullptr : &*found;
}

EquipmentGenerator& EquipmentGenerator::AddEquipment(EquipmentType equipType) {
    Create(equipType);
    return *this;
}

std::vector<GeneratedEquipmentPtr> EquipmentGenerator::Generate() {
    // With a roll of 3 and one item added beforehand, two more are made. If more were added than
    // rolled, the difference is negative, the loop is skipped and the added ones are all kept.
    const int more = _settings.DropAmountRange.Roll() - static_cast<int>(_generatedEquipment.size());
    // Counts attempts, not items: Create adds nothing for a type the catalogue lacks, and the drop
    // is then shorter.
    for (int i = 0; i < more; ++i) {
        Create(RandomElementByWeight(EquipmentTypes,
                                     [this](EquipmentType type) { return _settings.GetEquipChanceWeight(type); }));
    }
    return std::exchange(_generatedEquipment, {});
}

void EquipmentGenerator::Create(EquipmentType equipType) {
    std::vector<EquipmentPtr> candidates;
    std::ranges::copy_if(Items::Instance().Equipments, std::back_inserter(candidates),
                         [equipType](const EquipmentPtr& item) { return item->IsType(equipType); });
    if (candidates.empty()) {
        Log::Error("The catalogue has no item of type {} for the arena to give", EnumName(equipType));
        return;
    }
    // A copy: the catalogue's item stays as it is, whatever is rolled.
    ShipEquipment item = *PickRandom(candidates);
    SetupStats(item, equipType);
    _generatedEquipment.push_back(std::make_shared<GeneratedEquipmentWrapper>(item));
}

void EquipmentGenerator::SetupStats(ShipEquipment& item, EquipmentType equipType) const {
    item.ResetAttributes();
    int rolls = _settings.StatAmountRange.Roll();

    const auto prohibited = _settings.GetProhibitedAttributesForEquipType(equipType);
    std::vector<ShipIngameAttribute> candidates;
    for (const ShipIngameAttribute attr : ShipAttributes) {
        // Prohibition narrows the random picks only; a mandatory attribute is added below without
        // this check.
        if (_settings.HasRangeForAttribute(attr) && std::ranges::find(prohibited, attr) == prohibited.end()) {
            candidates.push_back(attr);
        }
    }

    const auto mandatory = _settings.GetMandatoryAttributesForEquipType(equipType);
    for (const ShipIngameAttribute attr : mandatory) item.AddAttribute(attr, _settings.RollValueForAttribute(attr));
    // A roll of 4 with one mandatory attribute leaves three random picks. A roll of 1 with two
    // mandatory ones leaves -1, so no pick follows and the item keeps both.
    rolls -= static_cast<int>(mandatory.size());

    // A pick does not use its candidate up, so one attribute can come up several times for the
    // same item.
    for (; rolls > 0; --rolls) {
        // With nothing to choose from, the pick is the enumeration's first value.
        const ShipIngameAttribute attr = PickRandom(candidates);
        item.AddAttribute(attr, _settings.RollValueForAttribute(attr));
    }

    // Comes after the picks, since only then is it known whether Attack came up. The default is
    // added beyond the rolled amount.
    if (equipType == EquipmentType::Gun && !item.HasAttribute(ShipIngameAttribute::Attack)) {
        item.AddAttribute(ShipIngameAttribute::Attack, _settings.DefaultGunDamage);
    }
}

}  // namespace Korvane
