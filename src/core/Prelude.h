#pragma once

// What every component of the game needs of the engine.
#include "engine/content/Assets.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/scene/State.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Korvane {
using namespace Engine;
}
