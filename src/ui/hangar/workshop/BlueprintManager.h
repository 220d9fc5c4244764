#pragma once

#include "core/catalogue/BlueprintsDatabase.h"
#include "ui/hangar/storage/ListControls.h"

namespace Engine {
class AudioClip;
class Label;
class Picture;
class ScrollView;
}  // namespace Engine

namespace Korvane {

class BlueprintComponentsGrid;
class HangarBlueprintView;
class HangarView;

/// Lists the player's blueprints, those not built yet or those already built, and builds the chosen one.
class BlueprintManager : public Component {
public:
    enum class ViewMode { NewBlueprints, CreatedBlueprint };

    static void Describe(Fields<BlueprintManager>& fields);

    Ref<HangarView> Hangar;
    Ref<Grid> BlueprintsConainer;
    Ref<SceneObject> BlueprintPrefab;
    Ref<BlueprintComponentsGrid> ComponentsGrid;

    /// The list is filled a moment later, once the screen has opened.
    void Initialize();

    void SetMode(ViewMode newMode);
    void OnNewBlueprintsClick() { SetMode(ViewMode::NewBlueprints); }
    void OnCreatedBlueprintsClick() { SetMode(ViewMode::CreatedBlueprint); }

    /// Builds the chosen blueprint, if the player has its components.
    void Construct();

    void Scroll(float value);
    void TryCenterOnChild(const SceneObject& t) { _centerHelper.CenterOn(t); }

private:
    void OnEnable() override;
    Routine ShowAfterOpening();

    void Reload();
    void ClearBlueprints();
    void LoadBlueprints();
    void Refresh();

    void OnBlueprintFocus(const Blueprint* blueprint, Ref<HangarBlueprintView> view);
    void OnBlueprintFocusLost();
    void Choose(const Blueprint* blueprint, Ref<HangarBlueprintView> view);
    void ValidateConstruction();

    /// Shown while the chosen blueprint can be built.
    Ref<SceneObject> _construtctHint;
    Ref<Label> _construtctLocalize;
    /// The chosen blueprint's drawing, under its components.
    Ref<Picture> _drawing;
    Ref<AudioClip> _constructClip;

    const Blueprint* _currentBlueprint = nullptr;
    Ref<HangarBlueprintView> _currentBlueprintView;
    Ref<ScrollView> _scrollView;
    ViewMode _mode = ViewMode::NewBlueprints;
    CenterOnHelper _centerHelper;
    bool _initialized = false;
};

}  // namespace Korvane
