#pragma once

#include "engine/widgets/ControlEvent.h"

namespace Engine {

/// Types out the label on its object while it is enabled, and disables itself at the end. Disabled, it shows the whole
/// text.
class Typewriter : public Component {
public:
    static void Describe(Fields<Typewriter>& fields);

    float CharactersPerSecond = 40;
    /// How long the whole text stands before `Finished`.
    float EndDelay = 0;
    bool Unscaled = false;
    /// Authored as "OnFinished".
    ControlEvent Finished;

    /// Enables it and types from the first character.
    void Restart();
    /// Skips to the end, if it is typing.
    void Finish();

private:
    void OnEnable() override { Restart(); }
    void OnDisable() override;
    void OnFrame() override;

    float _elapsed = 0;
};

}  // namespace Engine
