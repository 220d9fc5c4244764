/*
 * Settles the language once, from the settings or the system, and then serves texts by key.
 */
#include "core/settings/Localizer.h"

#include "core/settings/UserSettings.h"
#include "engine/platform/Application.h"
#include "engine/widgets/input/Interface.h"
#include "engine/widgets/text/Localization.h"

namespace Korvane {

void Localizer::Initialize() {
    UserSettings& settings = UserSettings::Instance();
    if (settings.Language == Lanuages::Undefined) {
        // Only an exact "ru" gives Russian; Chinese has to be chosen by the player.
        settings.Language = Application::SystemLanguage() == "ru" ? Lanuages::Russian : Lanuages::English;
        settings.Save();
    }
    Localization::SetLanguage(EnumName(settings.Language));
}

std::string Localizer::Get(std::string_view key) { return Localization::Get(key); }

std::string Localizer::GetForPointer(std::string_view key) {
    if (Interface::Scheme() == ControlScheme::Touch) {
        const std::string touchKey = std::string(key) + "Touch";
        // Not every key has a touch variant, so a missing one falls through to the plain text
        // below.
        if (Localization::Has(touchKey)) return Localization::Get(touchKey);
    }
    return Localization::Get(key);
}

}  // namespace Korvane
