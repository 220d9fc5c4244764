#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"
#include "engine/widgets/text/Label.h"

namespace Korvane {

/// One row of an item's tooltip: an attribute with its value and, to compare with, the fitted value; or a description.
class StorageTooltipField : public Component {
public:
    static void Describe(Fields<StorageTooltipField>& fields);

    Ref<Label> TitleLabel, ValueLabel, TotalLabel;
    Color PositiveColor, NegativeColor, NeutralColor;
    Ref<SceneObject> Separator;

    /// `alt` is coloured as better when it is above `current`.
    void Show(std::string title, float alt, float current, bool ignoreCurrent);
    /// For an attribute of which less is better.
    void InvertColor();
    void ShowTitleOnly(std::string title);
    /// Wraps the title at that width, and makes the row as high as the text, until the row is hidden.
    void ConstrainTitleLabel(float width);
    void Hide();

private:
    struct Sizes {
        Vec2 Title, Row;
    };

    void ShowNumbers(bool shown);

    std::optional<Sizes> _authoredSizes;
};

}  // namespace Korvane
