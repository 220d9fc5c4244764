/*
 * Holds the interface's shared hover, selection and tooltip, and tells listeners as each changes.
 * Once a frame, ReadInput drops a hover that no longer responds, lets the key reader and then the
 * pointer reader act, and shows a tooltip that has come due. Changes of hover meet in
 * InterfaceState::Hover, which also restarts the tooltip's delay.
 */
#include "engine/widgets/input/Interface.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/scene/State.h"
#include "engine/scene/Time.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/input/HitArea.h"
#include "engine/widgets/input/InterfaceState.h"
#include "engine/widgets/input/KeyReader.h"
#include "engine/widgets/input/Modal.h"
#include "engine/widgets/input/PointerReader.h"

namespace Engine {
namespace {

constexpr float TooltipDelay = 0.35f;
constexpr int MouseDeafFrames = 3;

InterfaceState& Shared() { return State<InterfaceState>(); }

/// Reaches an object that has just been deactivated too, whose highlight or tooltip would otherwise stay up.
void TellOfEnd(Ref<SceneObject> object, void (InterfaceListener::*message)(bool)) {
    if (!object) return;
    for (const auto& listener : object->GetAll<InterfaceListener>())
        Guarded(object, [&] { (*listener.*message)(false); });
}

}  // namespace

bool InterfaceState::Responds(Ref<SceneObject> object) {
    if (!object || !object->IsActiveInHierarchy()) return false;
    const auto area = object->Get<HitArea>();
    // An object without a hit area counts as responding.
    return !area || !area->Inert;
}

void InterfaceState::Hover(Ref<SceneObject> object, bool isFocus) {
    if (!Responds(object)) object = nullptr;
    // Set even when the object stays the same, so that the focus can take over a mouse's hover, or
    // the mouse the focus's, without a new message.
    HoverIsFocus = isFocus;
    if (object == Hovered) return;

    // Has to precede the next line, because it clears the due time as well.
    Interface::HideTooltip();
    TooltipDueAt = Time::UnscaledNow() + TooltipDelay;
    TellOfEnd(std::exchange(Hovered, object), &InterfaceListener::OnHover);
    // A listener told of the end may itself have moved the hover. The nested call has then told
    // the newer object, and this one must not hear that it is hovered.
    if (Hovered == object) TellListeners(object, [](InterfaceListener& listener) { listener.OnHover(true); });
}

ControlScheme Interface::Scheme() { return Shared().Scheme; }

Ref<SceneObject> Interface::ObjectAt(Vec2 screenPoint, Ref<SceneObject> ignored) {
    const auto roots = InterfaceRoot::All();
    // Roots and their areas are both walked from the back, so the one on top is met first.
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        const Vec2 point = (*root)->View().ScreenToWorld(screenPoint);
        const auto& areas = (*root)->HitAreas();
        for (auto each = areas.rbegin(); each != areas.rend(); ++each) {
            const auto& shown = *each;
            // A part that its clip cuts away takes no pointer, so what lies there behind it can be
            // found.
            if (!shown.IsStillThere() || (shown.Clip && !shown.Clip->Contains(point))) continue;
            SceneObject& object = shown.Item->Object();
            // Behind a modal dialog, nothing takes the pointer, wherever the dialog's own areas end.
            if (!Modal::Admits(object)) continue;
            if (shown.Item->Contains(point) && !(ignored && object.IsInside(*ignored))) return object;
        }
    }
    return nullptr;
}

Ref<SceneObject> Interface::Hovered() {
    const auto hovered = Shared().Hovered;
    // An object deactivated since the last read is still stored, but callers get null.
    return hovered && hovered->IsActiveInHierarchy() ? hovered : nullptr;
}

void Interface::SetHovered(Ref<SceneObject> object) { Shared().Hover(object, true); }

Ref<SceneObject> Interface::Selected() { return Shared().Selected; }

void Interface::SetSelected(Ref<SceneObject> object) {
    if (object == Shared().Selected) return;
    // The new selection is stored before either message goes out, so a listener that asks for
    // Selected while losing it already sees the new object.
    TellListeners(std::exchange(Shared().Selected, object),
                  [](InterfaceListener& listener) { listener.OnSelect(false); });
    TellListeners(object, [](InterfaceListener& listener) { listener.OnSelect(true); });
}

void Interface::Click(Ref<SceneObject> object) {
    if (InterfaceState::Responds(object))
        TellListeners(object, [](InterfaceListener& listener) { listener.OnClick(); });
}

// Called in frame 100, this stores 103.
void Interface::IgnoreNextClick() { Shared().MouseDeafUntilFrame = Time::FrameCount() + MouseDeafFrames; }

void Interface::Refocus() { Shared().IsRefocusWanted = true; }

void Interface::ShowTooltip(Ref<SceneObject> object) {
    // The old owner is told first, even if it is the same object, so each show follows a matching
    // hide.
    HideTooltip();
    Shared().TooltipOwner = object;
    TellListeners(object, [](InterfaceListener& listener) { listener.OnTooltip(true); });
}

void Interface::HideTooltip() {
    // Also cancels a tooltip still waiting, which then stays away until the hover changes or
    // someone shows it directly.
    Shared().TooltipDueAt.reset();
    TellOfEnd(std::exchange(Shared().TooltipOwner, nullptr), &InterfaceListener::OnTooltip);
}

void Interface::ReadInput() {
    InterfaceState& state = Shared();
    // The exchange hands back the frame of the previous read. Without this, a second root would
    // make one key press count twice.
    if (std::exchange(state.LastFrameRead, Time::FrameCount()) == Time::FrameCount()) return;

    if (state.Hovered && !InterfaceState::Responds(state.Hovered)) state.Hover(nullptr, state.HoverIsFocus);
    // Keys go first, so that a confirm press can call IgnoreNextClick before the pointers are read
    // in the same frame.
    State<KeyReader>().Read();
    State<PointerReader>().Read();
    // Showing it clears the due time through HideTooltip, so this happens once per hover.
    if (state.TooltipDueAt && Time::UnscaledNow() >= *state.TooltipDueAt) ShowTooltip(state.Hovered);
}

}  // namespace Engine
