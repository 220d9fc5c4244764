#pragma once

#include "core/Prelude.h"

namespace Engine {
class Picture;
}

namespace Korvane::Utils {

/// Gives the picture its sprite's own size, shrunk without distortion if that exceeds the box.
void FitUiSprite(Picture& sprite, float width, float height);
/// Adds a like picture to `destination`, which also takes the name of the original's object.
Ref<Picture> CopyUISprite(const Picture& original, SceneObject& destination);

/// Plays every tweener of the object.
void PlayTweensForward(SceneObject& obj);
void PlayTweensReverse(SceneObject& obj);

/// Puts a copy of the template under the interface's camera.
Ref<SceneObject> ShowNotificaion(Ref<Template> prefab);

template <class T>
Ref<T> ShowNotificaion(Ref<Template> prefab) {
    return ShowNotificaion(prefab)->Get<T>();
}

}  // namespace Korvane::Utils
