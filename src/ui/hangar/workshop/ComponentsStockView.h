#pragma once

#include <vector>

#include "core/Prelude.h"
#include "core/player/PlayerDataFasade.h"
#include "engine/widgets/text/Label.h"

namespace Korvane {

/// How many components of one kind the player has. A change floats up from it.
class ComponentStock : public Component {
public:
    static void Describe(Fields<ComponentStock>& fields);

    Ref<Label> TotalLabel;
    Ref<Label> AddedLabel;

    void SetTotal(int total) { TotalLabel->SetText(std::to_string(total)); }
    void ShowChange(int value);

private:
    void OnStart() override { AddedLabel->Object().SetActive(false); }
};

/// Keeps the counts of all kinds of component up to date.
class ComponentsStockView : public Component {
public:
    static void Describe(Fields<ComponentsStockView>& fields);

    /// By kind.
    std::vector<Ref<ComponentStock>> TotalLabels;

private:
    void OnStart() override;
    void UpdateComponents();
    void OnComponentsAmountChanged(ComponentAmountChangeInfo info);
};

}  // namespace Korvane
