/*
 * Sorts the usable children into cells by their index and remembers which children and which area
 * it placed them for. Arrange compares both with the present ones and calls Reposition only on a
 * difference. Size counts the same children, so the block and the cells agree.
 */
#include "engine/widgets/layout/Grid.h"

#include "engine/content/Fields.h"

namespace Engine {

void Grid::Describe(Fields<Grid>& fields) {
    fields.Include<Widget>();
    fields.Add("CellSize", &Grid::CellSize);
    fields.Add("Columns", &Grid::Columns);
    fields.Handler("Reposition", &Grid::Reposition);
}

Vec2 Grid::Size() const {
    const int count = static_cast<int>(Cells().size());
    // Rounds the rows up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    return CellSize * (Columns > 0 ? Vec2(Columns, (count + Columns - 1) / Columns) : Vec2(count, 1));
}

void Grid::Reposition() {
    _placedCells = Cells();
    _placedArea = Area();
    const int count = static_cast<int>(_placedCells.size());
    // This is 0 when there are no children, but then the loop that divides by it does not run.
    const int columns = Columns > 0 ? Columns : count;
    const Vec2 topLeft(_placedArea.Min.x, _placedArea.Max.y);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        // Rows go down from the top, hence the minus: with cells of 160 and 3 columns, child 4 is
        // in row 1, column 1, at (240, -240) from the corner.
        const Vec2 center = topLeft + CellSize * Vec2(column + 0.5f, -row - 0.5f);
        if (const auto widget = _placedCells[i]->Get<Widget>()) {
            widget->PlaceCenter(center);
        } else {
            _placedCells[i]->SetLocalPosition(center);
        }
    }
}

void Grid::Arrange() {
    if (Cells() != _placedCells || Area() != _placedArea) Reposition();
}

std::vector<Ref<SceneObject>> Grid::Cells() const {
    auto cells = Object().Children();
    std::erase_if(cells, [](const auto& cell) { return !cell->IsActiveSelf() || cell->IsDoomed(); });
    return cells;
}

}  // namespace Engine
