#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Engine {
class Button;
class Grid;
class Modal;
class Label;
class Tweener;
}  // namespace Engine

namespace Korvane {

class LabelCounterEffect;

/// The panel on which materia buys blueprint components, one at a time. While it is open it is modal: the hangar behind
/// it takes nothing, and Escape closes it.
class MateriaSpender : public Component {
public:
    static void Describe(Fields<MateriaSpender>& fields);

    void Show();
    void Close();
    bool IsOpen() const;

    static bool IsMateriaEnough();
    /// Buys one component of that kind, if the player can pay for it, and saves.
    static void CreateComponent(int id);

private:
    void OnEnable() override;
    void OnStart() override;
    void CreateSpendBtns();
    void InitDescription();
    void InitDefaultState();
    void Subscribe();
    void OnMateriaAmountChanged(int newValue);
    void ValidateBtns();

    Ref<LabelCounterEffect> _materiaCounter;
    /// Its child "Icon" shows the component.
    Ref<Button> _spendBtnSample;
    Ref<Grid> _spendBtnsContainer;
    /// Fades the panel in.
    Ref<Tweener> _openingTween;
    Ref<Label> _descriptionLabel;
    /// In force while the panel is open.
    Ref<Modal> _modal;
    /// By kind.
    std::vector<Ref<Button>> _spendBtns;
};

}  // namespace Korvane
