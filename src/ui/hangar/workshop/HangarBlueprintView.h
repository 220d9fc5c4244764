#pragma once

#include "core/catalogue/BlueprintsDatabase.h"
#include "ui/hangar/cells/HangarCell.h"

namespace Korvane {

/// One entry of the blueprint list. A click chooses it.
class HangarBlueprintView : public HangarCell {
public:
    static void Describe(Fields<HangarBlueprintView>& fields);

    /// Carries the blueprint and this entry.
    Signal<const Blueprint*, Ref<HangarBlueprintView>> OnFocusSignal;
    Signal<> OnFocusLostSignal;

    /// The blueprint's item has to be in the catalogue.
    void SetBlueprint(const Blueprint& blueprint);
    const Blueprint* GetBlueprint() const { return _blueprint; }
    void SetChosen(bool isChosen) { _chosenMark->SetActive(isChosen); }

    void OnHover(bool isOver) override;
    void OnClick() override { OnFocusSignal.Dispatch(_blueprint, this); }

private:
    void SetIcon(const std::string& sprName) override { HangarCell::SetIcon("Blueprint" + sprName); }

    Ref<SceneObject> _chosenMark;
    const Blueprint* _blueprint = nullptr;
};

}  // namespace Korvane
