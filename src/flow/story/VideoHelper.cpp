/*
 * Hides the loading screen, if there is one, and the cursor, lets four frames end, and only then
 * tints the movie's surface white.
 */
#include "flow/story/VideoHelper.h"

#include "engine/input/Cursor.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "ui/loading/LoadingScreen.h"

namespace Korvane {

Routine VideoHelper::Reveal() {
    constexpr int DarkFrames = 4;
    if (const auto screen = LoadingScreen::Instance()) screen->Hide();
    Cursor::SetVisible(false);
    for (int frame = 0; frame < DarkFrames; ++frame) co_await EndOfFrame();
    Object().Get<Renderer>()->OwnMaterial().Tint = Color{1, 1, 1, 1};
}

}  // namespace Korvane
