/*
 * Chooses an atlas once, on creation, and sets it as the replacement of the shared one, so
 * pictures can go on naming the same atlas.
 */
#include "ui/gamepad/GamepadAtlasProvider.h"

#include <algorithm>

namespace Korvane {

void GamepadAtlasProvider::Bind::Describe(Fields<Bind>& fields) {
    fields.Add("Platform", &Bind::Platform);
    fields.Add("Atlas", &Bind::Atlas);
}

void GamepadAtlasProvider::Describe(Fields<GamepadAtlasProvider>& fields) {
    fields.Add("_refAtlas", &GamepadAtlasProvider::_refAtlas);
    fields.Add("_defaultAtlas", &GamepadAtlasProvider::_defaultAtlas);
    fields.Add("_binds", &GamepadAtlasProvider::_binds);
}

void GamepadAtlasProvider::OnCreate() {
    const auto bind = std::ranges::find(_binds, Application::Platform(), &Bind::Platform);
    // The first bind for the platform wins. A platform with no bind, or with one whose atlas is
    // empty, gets the default.
    _refAtlas->Replacement = bind != _binds.end() && bind->Atlas ? bind->Atlas : _defaultAtlas;
}

}  // namespace Korvane
