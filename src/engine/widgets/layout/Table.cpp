/*
 * Lines up the children's widgets in two passes: the first adds up the length, the second places
 * each item after the one before. The sum has to come first, because the placing measures from the
 * table's own Area.
 */
#include "engine/widgets/layout/Table.h"

#include "engine/content/Fields.h"

namespace Engine {

void Table::Describe(Fields<Table>& fields) {
    fields.Include<Widget>();
    fields.Add("Direction", &Table::Direction);
    fields.Add("Spacing", &Table::Spacing);
    fields.Add("Padding", &Table::Padding);
    fields.Handler("Reposition", &Table::Reposition);
}

void Table::Reposition() {
    const bool vertical = Direction == Orientation::Vertical;
    const int axis = vertical ? 1 : 0;
    std::vector<Ref<Widget>> items;
    _size[axis] = 2 * Padding;
    for (const auto& child : Object().Children()) {
        const auto widget = child->Get<Widget>();
        if (!widget || !child->IsActiveSelf() || child->IsDoomed()) continue;
        // Spacing goes only between items: lengths of 100, 50 and 80 with a spacing of 24 and a
        // padding of 10 make 298.
        _size[axis] += widget->Size()[axis] + (items.empty() ? 0 : Spacing);
        items.push_back(widget);
    }

    float reached = Padding;
    for (const auto& item : items) {
        Vec2 position = item->Object().LocalPosition();
        // Subtracting the item's own edge lets its origin lie anywhere: with the table's top at
        // 150, 10 reached and the item's top at 50, it goes to 90.
        position[axis] =
            vertical ? Area().Max.y - reached - item->Area().Max.y : Area().Min.x + reached - item->Area().Min.x;
        item->Object().SetLocalPosition(position);
        reached += item->Size()[axis] + Spacing;
    }
}

}  // namespace Engine
