#pragma once

#include "ui/endlevel/EndlevelDialogView.h"

namespace Korvane {

namespace UI::Arena::Endlevel {

/// One part of the arena's end dialog, as a component beside the dialog's own.
class SectionBase : public Component {
public:
    void Initialize(const LevelEndResult& levelResult) {
        _levelResult = levelResult;
        OnInitialize();
    }

    const LevelEndResult& LevelResult() const { return _levelResult; }

protected:
    virtual void OnInitialize() {}

private:
    LevelEndResult _levelResult;
};

}  // namespace UI::Arena::Endlevel

/// The end of an arena run. By the time its sections are filled, the run has heard of its end and has its result.
class ArenaEndLevelDialogView : public EndlevelDialogView {
public:
    static void Describe(Fields<ArenaEndLevelDialogView>& fields) { fields.Include<EndlevelDialogView>(); }

private:
    void OnInitialize() override {
        for (const auto& section : Object().GetAll<UI::Arena::Endlevel::SectionBase>())
            section->Initialize(LevelResult());
    }
};

}  // namespace Korvane
