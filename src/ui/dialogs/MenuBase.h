#pragma once

#include "core/Prelude.h"

namespace Korvane {

/// A screen or dialog, which is shown and hidden by switching its object.
class MenuBase : public Component {
public:
    static void Describe(Fields<MenuBase>& fields) {
        fields.Handler("Hide", &MenuBase::Hide);
        fields.Handler("Show", &MenuBase::Show);
    }

    virtual void Hide() { Object().SetActive(false); }
    virtual void Show() { Object().SetActive(true); }
};

}  // namespace Korvane
