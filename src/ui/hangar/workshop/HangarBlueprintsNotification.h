#pragma once

#include "core/Prelude.h"
#include "engine/widgets/layout/Grid.h"

namespace Korvane {

class HangarCell;
struct PlayerData;

/// Shows, once, the blueprints that were unlocked since the last visit.
class HangarBlueprintsNotification : public Component {
public:
    static void Describe(Fields<HangarBlueprintsNotification>& fields);

    /// Its authored columns are the most that fit a row.
    Ref<Grid> ParentGrid;
    Ref<HangarCell> CellSample;

    void Hide() { Object().SetActive(false); }

private:
    void OnCreate() override;
    void FillData(const PlayerData& data);
    void ArrangeCells(int count);

    /// Grows with the rows.
    Ref<Widget> _frame;
};

}  // namespace Korvane
