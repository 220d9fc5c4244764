#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace Engine {

/// What the widgets above an object, and its own, do to it.
struct Appearance {
    int Depth = 0;
    float Alpha = 1;
    std::optional<Rect> Clip;  ///< In the world.
};

/// A widget or hit area that was on screen when the interface was last laid out.
template <class T>
struct Shown : Appearance {
    Ref<T> Item;

    bool IsStillThere() const { return Item && Item->IsActiveAndEnabled(); }
};

}  // namespace Engine
