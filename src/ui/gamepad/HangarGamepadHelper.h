#pragma once

#include <vector>

#include "core/catalogue/ShipEquipment.h"
#include "core/vesklib/InputFeatures.h"
#include "ui/dialogs/DisableOnIngameMenu.h"

namespace Engine {
class Table;
}

namespace Korvane {

class HangarView;
class StorageItemView;

/// The gamepad in the hangar: the direction pad steps through the sections, one button builds or takes apart whatever
/// is hovered, and the left bumper leaves.
class HangarGamepadHelper : public DisableOnIngameMenu {
public:
    struct StorageSection {
        static void Describe(Fields<StorageSection>& fields);

        EquipmentType Type = EquipmentType::None;
        /// The section's filter button.
        Ref<SceneObject> Go;
    };

    static void Describe(Fields<HangarGamepadHelper>& fields);

    static void SendClick(Ref<SceneObject> target);
    static void SetHovered(Ref<SceneObject> go);

    void UpdateStorageSection() { SendClick(_storageSections.at(_storageSectionIdx).Go); }
    bool IsBlueprintsHovered() const;
    /// An item that lies in the storage: not a fitted one, nor the one on the deconstructor.
    static bool IsStorageItemHovered();
    void SimulateDeconstruction(Ref<StorageItemView> item);

private:
    using TimedAxis = VeskLib::InputFeatures::TimedAxis;

    static TimedAxis Repeating(const char* axis);

    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { LeavePadToFocus(true); }
    void OnIngameMenuClose(MenuType menu) override;

    Routine SelectFirstSection();
    void LeavePadToFocus(bool isLeft) const;
    void StepSections(bool hasWorkshop);
    void BuildHovered() const;
    void AskToDeconstruct(Ref<StorageItemView> item);
    Routine Exit();

    std::vector<StorageSection> _storageSections;
    int _storageSectionIdx = 0;
    std::vector<Ref<SceneObject>> _blueprintsSections;
    int _blueprintSectionIdx = 0;
    std::vector<Ref<SceneObject>> _disableInArena;
    Ref<Table> _hintsTable;
    Ref<HangarView> _hangar;
    TimedAxis _dpadVertical = Repeating("XboxDPadY");
    TimedAxis _dpadHorizontal = Repeating("XboxDPadX");
    /// Has a YesNoDialogView.
    Ref<Template> _confirmMenu;
    std::int64_t _openedInFrame = 0;
};

}  // namespace Korvane
