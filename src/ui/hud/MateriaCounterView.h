#pragma once

#include "core/Prelude.h"

namespace Korvane {

class LabelCounterEffect;

/// The player's materia, counting up as it is collected.
class MateriaCounterView : public Component {
public:
    void Initialize(int matCount);
    void UpdateCount(int value);

private:
    Ref<LabelCounterEffect> _counter;
};

}  // namespace Korvane
