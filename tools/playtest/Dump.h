#pragma once

#include <string>

namespace Playtest {

/// The whole running scene as JSON: `scene`, `timeScale`, the `sounds` that are playing, and `objects` in hierarchy
/// order, each with `path`, `active`, world `position` and the authored fields of its `components`.
std::string DumpScene();

}  // namespace Playtest
