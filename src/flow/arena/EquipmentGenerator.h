#pragma once

#include <array>
#include <vector>

#include "core/catalogue/ShipEquipment.h"
#include "core/vesklib/Ranges.h"
#include "engine/content/DataAsset.h"
#include "flow/arena/GeneratedEquipmentWrapper.h"

namespace Korvane {

/// How the arena's prizes are rolled: how many, of which kinds, and with what numbers.
class ArenaEquipmentSettings : public DataAsset {
public:
    /// What an item of one type may carry.
    struct Settings {
        static void Describe(Fields<Settings>& fields);

        EquipmentType Type = EquipmentType::None;
        /// The type's share of a drop, against the others' weights.
        float ChanceWeight = 0;
        std::vector<ShipIngameAttribute> MandatoryAttributes;
        /// Never rolled at random for the type.
        std::vector<ShipIngameAttribute> ProhibitedAttributes;
    };

    /// The values that one attribute is rolled from.
    struct Stat {
        static void Describe(Fields<Stat>& fields);

        ShipIngameAttribute Attribute = ShipIngameAttribute::Attack;
        FloatRange Range;
        /// Rounds the value down to a whole number.
        bool ForceInt = false;
    };

    static void Describe(Fields<ArenaEquipmentSettings>& fields);

    static Ref<ArenaEquipmentSettings> LoadAsset();

    bool HasRangeForAttribute(ShipIngameAttribute attr) const { return FindStat(attr) != nullptr; }
    /// 0 for an attribute that has no range.
    float RollValueForAttribute(ShipIngameAttribute attr) const;
    float GetEquipChanceWeight(EquipmentType equipType) const { return SettingsFor(equipType).ChanceWeight; }
    std::vector<ShipIngameAttribute> GetMandatoryAttributesForEquipType(EquipmentType equipType) const {
        return SettingsFor(equipType).MandatoryAttributes;
    }
    std::vector<ShipIngameAttribute> GetProhibitedAttributesForEquipType(EquipmentType equipType) const {
        return SettingsFor(equipType).ProhibitedAttributes;
    }

    /// Items a victory pays; Max is never rolled.
    IntRange DropAmountRange;
    /// Attribute rolls an item gets, its mandatory ones among them; Max is never rolled.
    IntRange StatAmountRange;
    float DefaultGunDamage = 1;
    std::vector<Settings> _equipSettings;
    std::vector<Stat> _statsRollRange;

private:
    /// The first entry for the type, or an empty one.
    const Settings& SettingsFor(EquipmentType equipType) const;
    const Stat* FindStat(ShipIngameAttribute attr) const;
};

/// Makes the arena's prizes: catalogue items of random types, each with freshly rolled numbers. The catalogue's own
/// items are left as they are; every prize carries numbers of its own.
class EquipmentGenerator {
public:
    static constexpr std::array ShipAttributes{ShipIngameAttribute::Attack,
                                               ShipIngameAttribute::Health,
                                               ShipIngameAttribute::Velocity,
                                               ShipIngameAttribute::MaxSpeed,
                                               ShipIngameAttribute::Inertia,
                                               ShipIngameAttribute::Shield,
                                               ShipIngameAttribute::ShieldRegeneration,
                                               ShipIngameAttribute::ReactorCapacity,
                                               ShipIngameAttribute::ReactorRegeneration,
                                               ShipIngameAttribute::SystemEnergyConsumption,
                                               ShipIngameAttribute::SystemCooldown};
    static constexpr std::array EquipmentTypes{EquipmentType::Gun,    EquipmentType::Engine, EquipmentType::Reactor,
                                               EquipmentType::System, EquipmentType::Armor,  EquipmentType::None};

    explicit EquipmentGenerator(const ArenaEquipmentSettings& settings) : _settings(settings) {}

    /// One item of that type, made now.
    EquipmentGenerator& AddEquipment(EquipmentType equipType);
    /// Rounds the drop up to its rolled size, counting what was added, and hands over everything made so far.
    std::vector<GeneratedEquipmentPtr> Generate();

private:
    void Create(EquipmentType equipType);
    void SetupStats(ShipEquipment& item, EquipmentType equipType) const;

    const ArenaEquipmentSettings& _settings;
    std::vector<GeneratedEquipmentPtr> _generatedEquipment;
};

}  // namespace Korvane
