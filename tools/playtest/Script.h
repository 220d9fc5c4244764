#pragma once

#include <istream>
#include <string>

#include "playtest/Driver.h"

namespace Playtest {

/// Carries out the lines of a script (docs/playtest.md) as they arrive, and gives their number. The first that fails
/// throws a Failure that says which it was.
int RunScript(Driver& driver, std::istream& script);
int RunScript(Driver& driver, const std::string& script);

}  // namespace Playtest
