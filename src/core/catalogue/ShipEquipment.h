#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "core/catalogue/ShipIngameAttribute.h"
#include "engine/json/Json.h"

namespace Korvane {

enum class EquipmentType { Gun, Engine, Reactor, System, Armor, None };

struct AttributeContainer {
    static void DescribeJson(JsonFields<AttributeContainer>& fields);

    /// The same attribute, with approximately the same value.
    bool Equals(const AttributeContainer& other) const;
    std::string ToString() const;

    bool operator==(const AttributeContainer&) const = default;

    ShipIngameAttribute Attribute = ShipIngameAttribute::Attack;
    float Value = 0;
};

/// Where an item sits on the ship, and what it looks like there and in the hangar.
struct SlotData {
    static void DescribeJson(JsonFields<SlotData>& fields);

    std::string Sprite;
    int SlotIndex = 0;
    float Offset = 0;
    int Z = 0;
    /// The item's template, under "Equipment/".
    std::string PrefabName;
};

/// An equipment item. The catalogue's own are constant: to change one, copy it.
class ShipEquipment {
public:
    static constexpr int DefaultGunIndex = 3;

    static void DescribeJson(JsonFields<ShipEquipment>& fields);

    const std::string& NameKey() const { return _data.NameKey; }
    int Id() const { return _data.Id; }
    const std::vector<AttributeContainer>& IngameAttributes() const { return _data.IngameAttributes; }
    EquipmentType Type() const { return _data.Type; }
    const SlotData& Slot() const { return _data.Slot; }

    /// Null if the item lacks the attribute.
    const AttributeContainer* GetAttribute(ShipIngameAttribute attr) const;
    bool HasAttribute(ShipIngameAttribute attr) const { return GetAttribute(attr) != nullptr; }
    /// 0 if the item lacks the attribute.
    float ValueOf(ShipIngameAttribute attr) const { return HasAttribute(attr) ? GetAttribute(attr)->Value : 0; }
    bool IsType(EquipmentType type) const { return Type() == type; }
    /// The item's placement if it fits slot `id`, else null.
    const SlotData* SlotById(int id) const { return Slot().SlotIndex == id ? &Slot() : nullptr; }
    bool ShouldReplaceDefaultGun() const { return Slot().SlotIndex == DefaultGunIndex; }

    void SetId(int id) { _data.Id = id; }
    /// Sets the attribute's value, adding it at the end if it is new.
    void AddAttribute(ShipIngameAttribute attr, float value);
    void ResetAttributes() { _data.IngameAttributes.clear(); }
    void SetAttributes(std::vector<AttributeContainer> attributes) { _data.IngameAttributes = std::move(attributes); }

    /// Creates the item's scene object.
    Ref<SceneObject> Instantiate() const;
    std::string ToString() const;

private:
    struct Data {
        static void DescribeJson(JsonFields<Data>& fields);

        std::string NameKey;
        int Id = -1;
        std::vector<AttributeContainer> IngameAttributes;
        EquipmentType Type = EquipmentType::Gun;
        SlotData Slot;
    };

    Data _data;
};

/// How items are passed around; null is no item. Pass on the pointer that you were given, not a copy of the item: in
/// the arena it is what tells two items with equal numbers apart.
using EquipmentPtr = std::shared_ptr<const ShipEquipment>;

}  // namespace Korvane
