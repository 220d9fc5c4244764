#pragma once

#include "core/Prelude.h"

namespace Korvane {

/// Plays the intro movie, then opens the main menu behind the loading screen.
class IntroHelper : public Component {
public:
    static void Describe(Fields<IntroHelper>& fields);

    void OnIntroFinished() { StartRoutine(OpenMainMenu()); }

private:
    void OnCreate() override;
    Routine OpenMainMenu();
};

}  // namespace Korvane
