/*
 * Switches off the default object and the bound targets on creation, then switches on the chosen
 * one, so the active states they were authored with do not matter.
 */
#include "core/scene/PlatformActivable.h"

#include <algorithm>

namespace Korvane {

void PlatformActivable::Bind::Describe(Fields<Bind>& fields) {
    fields.Add("Platform", &Bind::Platform);
    fields.Add("Target", &Bind::Target);
}

void PlatformActivable::Describe(Fields<PlatformActivable>& fields) {
    fields.Add("_default", &PlatformActivable::_default);
    fields.Add("_binds", &PlatformActivable::_binds);
}

void PlatformActivable::OnCreate() {
    if (_default) _default->SetActive(false);
    for (const Bind& bind : _binds) {
        if (bind.Target) bind.Target->SetActive(false);
    }
    const auto match = std::ranges::find(_binds, Application::Platform(), &Bind::Platform);
    // The first bind for the platform decides. If its target is null the default is shown, and if
    // that is null too, nothing is.
    if (const auto shown = match != _binds.end() && match->Target ? match->Target : _default) shown->SetActive(true);
}

}  // namespace Korvane
