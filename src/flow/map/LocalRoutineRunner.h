#pragma once

#include "core/Prelude.h"

namespace Korvane {

/// Hosts routines that must last as long as the scene, whatever becomes of the object that started them.
class LocalRoutineRunner : public Component {
public:
    static Ref<LocalRoutineRunner> Create() { return SceneObject::Create("RoutineRunner")->Add<LocalRoutineRunner>(); }
};

}  // namespace Korvane
