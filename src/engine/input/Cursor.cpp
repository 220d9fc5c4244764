/*
 * Keeps the wanted state of the mouse pointer in one shared CursorState. A new image or position
 * is also noted in Changes, which TakeChanges hands over and empties, so that each is passed on
 * once. Visibility and confinement are not noted there and have to be read through their getters.
 */
#include "engine/input/Cursor.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/State.h"

namespace Engine {
namespace {

struct CursorState {
    bool Visible = true;
    bool Confined = false;
    std::optional<CursorImage> Image;
    Cursor::Changes Changes;
};

CursorState& Current() { return State<CursorState>(); }

}  // namespace

bool Cursor::IsVisible() { return Current().Visible; }
void Cursor::SetVisible(bool visible) { Current().Visible = visible; }

bool Cursor::IsConfined() { return Current().Confined; }
void Cursor::SetConfined(bool confined) { Current().Confined = confined; }

const CursorImage* Cursor::Image() { return Current().Image ? &*Current().Image : nullptr; }

void Cursor::SetImage(CursorImage image) {
    // Four bytes make a pixel, so 32 x 32 needs 4096. An image that fails is logged and the
    // previous one stays.
    if (image.Width <= 0 || image.Height <= 0 || std::ssize(image.Pixels) != 4L * image.Width * image.Height) {
        Log::Error("A cursor of {} x {} cannot be made of {} bytes", image.Width, image.Height, image.Pixels.size());
        return;
    }
    image.Hotspot = glm::clamp(image.Hotspot, Vec2(0), Vec2(image.Width - 1, image.Height - 1));
    Current().Image = std::move(image);
    Current().Changes.Image = true;
}

void Cursor::MoveTo(Vec2 position) {
    position = glm::clamp(position, Vec2(0), Screen::Size() - 1.f);
    // Several moves before the next TakeChanges leave only the last one here, while each of them
    // posts its own event.
    Current().Changes.MovedTo = position;
    Input::Post(MouseMoveEvent{position});
}

Cursor::Changes Cursor::TakeChanges() { return std::exchange(Current().Changes, {}); }

}  // namespace Engine
