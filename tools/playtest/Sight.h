#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class SceneObject;
}

// What a player can see, worked out without drawing. Points are screen pixels from the bottom left.
namespace Playtest {

/// The centre of the first visible object with that name, or whose path ends in "Parent/Name". Here and below, one that
/// a tap would reach comes before one behind a dialog.
std::optional<Engine::Vec2> FindObjectOnScreen(std::string_view name);

/// The centre of the object, if it is visible.
std::optional<Engine::Vec2> FindOnScreen(const Engine::SceneObject& object);

/// The centre of a visible label with that text, or failing that, of one that contains it.
std::optional<Engine::Vec2> FindTextOnScreen(std::string_view text);

/// A control that a tap at its centre would reach.
struct ControlOnScreen {
    Engine::Ref<Engine::SceneObject> Object;
    Engine::Vec2 Point;
};

/// Every control on the screen that a tap would reach, in the order in which the interface lists them.
std::vector<ControlOnScreen> FindControlsOnScreen();

/// Whether the active scene is on its way out, or hidden from the player.
bool IsSceneCovered();

}  // namespace Playtest
