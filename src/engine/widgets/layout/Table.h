#pragma once

#include "engine/widgets/Widget.h"

namespace Engine {

enum class Orientation { Horizontal, Vertical };

/// Lines up the widgets of its active children, each at its own size, from the top or from the left, and takes their
/// length. Across the line they keep their own position or anchor, and the table keeps its own size.
class Table : public Widget {
public:
    static void Describe(Fields<Table>& fields);

    Orientation Direction = Orientation::Vertical;
    float Spacing = 24;
    /// Before the first child and after the last.
    float Padding = 0;

    /// Places the children now.
    void Reposition();

private:
    void Arrange() override { Reposition(); }
};

}  // namespace Engine
