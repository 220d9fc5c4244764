#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace Korvane {

/// The language of the game's texts. As a component, it applies the chosen language when its scene opens.
class Localizer : public Component {
public:
    enum class Lanuages { Undefined = -1, English, Russian, Chinese };

    /// Applies the language of the settings. A first run picks one by the system's, and saves it.
    static void Initialize();

    /// The text of the key, or the key itself when there is none.
    static std::string Get(std::string_view key);
    /// The text of the key in the words of the pointer in use. A text that tells the player how to steer speaks of
    /// the mouse, and its variant with "Touch" after the key of the finger, which is shown while a touch screen is
    /// what the player points with.
    static std::string GetForPointer(std::string_view key);

private:
    void OnCreate() override { Initialize(); }
};

}  // namespace Korvane
