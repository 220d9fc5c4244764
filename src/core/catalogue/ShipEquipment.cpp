/*
 * Describes equipment items to the JSON reader, and looks up, changes and prints their attributes.
 * The descriptions nest: an item holds one "_data" object, which holds the attribute list and the
 * slot. Attributes sit in a plain vector searched from the front, so with duplicates the first one
 * counts for both reading and setting.
 */
#include "core/catalogue/ShipEquipment.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "core/utils/Approximately.h"

namespace Korvane {

void AttributeContainer::DescribeJson(JsonFields<AttributeContainer>& fields) {
    fields.AddByName("Attribute", &AttributeContainer::Attribute);
    fields.Add("Value", &AttributeContainer::Value);
}

bool AttributeContainer::Equals(const AttributeContainer& other) const {
    // The attribute must match exactly but the value only approximately, unlike the defaulted
    // operator==, which compares the floats exactly.
    return Attribute == other.Attribute && Approximately(Value, other.Value);
}

std::string AttributeContainer::ToString() const {
    return fmt::format("AttributeContainer. Attribute {}, Value {}", EnumName(Attribute), Value);
}

void SlotData::DescribeJson(JsonFields<SlotData>& fields) {
    fields.Add("Sprite", &SlotData::Sprite);
    fields.Add("SlotIndex", &SlotData::SlotIndex);
    fields.Add("Offset", &SlotData::Offset);
    fields.Add("Z", &SlotData::Z);
    fields.Add("PrefabName", &SlotData::PrefabName);
}

void ShipEquipment::Data::DescribeJson(JsonFields<Data>& fields) {
    fields.Add("NameKey", &Data::NameKey);
    fields.Add("Id", &Data::Id);
    fields.Add("IngameAttributes", &Data::IngameAttributes);
    fields.AddByName("Type", &Data::Type);
    fields.Add("Slot", &Data::Slot);
}

void ShipEquipment::DescribeJson(JsonFields<ShipEquipment>& fields) { fields.Add("_data", &ShipEquipment::_data); }

const AttributeContainer* ShipEquipment::GetAttribute(ShipIngameAttribute attr) const {
    const auto found = std::ranges::find(_data.IngameAttributes, attr, &AttributeContainer::Attribute);
    // The pointer leads into the item's own vector, so adding a new attribute, resetting or
    // replacing the list can leave it dangling.
    return found == _data.IngameAttributes.end() ? nullptr : &*found;
}

void ShipEquipment::AddAttribute(ShipIngameAttribute attr, float value) {
    const auto found = std::ranges::find(_data.IngameAttributes, attr, &AttributeContainer::Attribute);
    if (found == _data.IngameAttributes.end()) {
        _data.IngameAttributes.push_back({attr, value});
    } else {
        // With Attack at 5, setting Attack to 7 leaves one Attack of 7 in its old place, not a sum
        // of 12.
        found->Value = value;
    }
}

Ref<SceneObject> ShipEquipment::Instantiate() const {
    return Engine::Instantiate(Assets::Require<Template>("Equipment/" + Slot().PrefabName));
}

std::string ShipEquipment::ToString() const {
    std::vector<std::string> attributes;
    for (const AttributeContainer& attribute : IngameAttributes()) attributes.push_back(attribute.ToString());
    return fmt::format("ShipEquipment. NameKey {}, Id {}, Type {}, SlotIndex {}, Attributes [{}]", NameKey(), Id(),
                       EnumName(Type()), Slot().SlotIndex, fmt::join(attributes, ", "));
}

}  // namespace Korvane
