#pragma once

#include <string>
#include <type_traits>

#include "core/Prelude.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Label.h"
#include "engine/widgets/tweeners/Tweener.h"

/// Shorthands for labels, tweeners and buttons.
namespace Korvane::VeskLib::UI::Extensions::WidgetExtensions {

/// The label shows the new key's text at once.
inline void ChangeKey(Label& localize, std::string newKey) { localize.SetKey(std::move(newKey)); }

/// Back to the start, facing forward, whichever way it last played.
inline void ResetToBeginningAbsolute(Tweener& tweener) { tweener.ResetToBeginning(); }
inline void ResetAndPlay(Tweener& tweener) { tweener.Restart(); }

/// Plays a position, rotation or size tweener anew, between other ends.
template <class T>
void Reset(ValueTweener<T>& tweener, std::type_identity_t<T> newFrom, std::type_identity_t<T> newTo) {
    tweener.From = newFrom;
    tweener.To = newTo;
    ResetAndPlay(tweener);
}

/// The same, from where it is now.
template <class T>
void ResetTo(ValueTweener<T>& tweener, std::type_identity_t<T> newTo) {
    Reset(tweener, tweener.Value(), newTo);
}

/// Replaces all of the button's handlers.
template <class Owner, class Handler>
void SetOnClick(Button& btn, Owner* owner, Handler callback) {
    btn.Clicked.Set(owner, callback);
}

template <class Owner, class Handler>
void AddOnClick(Button& btn, Owner* owner, Handler callback) {
    btn.Clicked.Add(owner, callback);
}

template <class Method>
void RemoveOnClick(Button& btn, const Tracked* owner, Method callback) {
    btn.Clicked.Remove(owner, callback);
}

inline void ClearClickCallbacks(Button& btn) { btn.Clicked.Clear(); }

}  // namespace Korvane::VeskLib::UI::Extensions::WidgetExtensions

namespace Korvane {
namespace WidgetExtensions = VeskLib::UI::Extensions::WidgetExtensions;
}
