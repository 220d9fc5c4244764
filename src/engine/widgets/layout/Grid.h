#pragma once

#include <vector>

#include "engine/widgets/Widget.h"

namespace Engine {

/// Puts its active children in the middles of equal cells, row by row from the top left, and takes the size of the
/// block. It does so again whenever the children or the cells change, and otherwise leaves them free to move.
class Grid : public Widget {
public:
    static void Describe(Fields<Grid>& fields);

    Vec2 CellSize{160, 160};
    /// Cells to a row; 0 keeps all children in one row.
    int Columns = 0;

    Vec2 Size() const override;
    /// Places the children now.
    void Reposition();

private:
    void Arrange() override;
    std::vector<Ref<SceneObject>> Cells() const;

    std::vector<Ref<SceneObject>> _placedCells;
    Rect _placedArea;
};

}  // namespace Engine
