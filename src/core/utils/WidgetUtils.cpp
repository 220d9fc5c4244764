/*
 * Sizes and copies pictures, plays an object's tweeners either way, and shows notifications under
 * the interface's camera.
 */
#include "core/utils/WidgetUtils.h"

#include "core/utils/Tags.h"
#include "engine/widgets/pictures/Picture.h"
#include "engine/widgets/tweeners/Tweener.h"

namespace Korvane::Utils {

// Starts from the natural size, so a size set earlier has no effect. The height is checked after
// the width has been fitted: a 400 by 300 sprite in a 200 by 100 box first becomes 200 by 150,
// then about 133 by 100. The second step only shrinks the width further, so the first limit still
// holds.
void FitUiSprite(Picture& sprite, float width, float height) {
    sprite.UseNaturalSize();
    if (sprite.Width() > width) {
        sprite.Scaling = Scaling::BasedOnWidth;
        sprite.SetWidth(width);
    }
    if (sprite.Height() > height) {
        sprite.Scaling = Scaling::BasedOnHeight;
        sprite.SetHeight(height);
    }
}

// Carries over the atlas, sprite, size, scaling and depth, and nothing else of the original
// picture.
Ref<Picture> CopyUISprite(const Picture& original, SceneObject& destination) {
    destination.SetName(original.Object().Name());
    return destination.Add<Picture>([&](Picture& copy) {
        copy.Atlas = original.Atlas;
        copy.SetSprite(original.CurrentSprite());
        copy.SetSize(original.Size());
        copy.Scaling = original.Scaling;
        copy.Depth = original.Depth;
    });
}

void PlayTweensForward(SceneObject& obj) {
    for (const auto& tweener : obj.GetAll<Tweener>()) tweener->PlayForward();
}

void PlayTweensReverse(SceneObject& obj) {
    for (const auto& tweener : obj.GetAll<Tweener>()) tweener->PlayReverse();
}

Ref<SceneObject> ShowNotificaion(Ref<Template> prefab) {
    // The world must hold an object with this tag when a notification is shown.
    SceneObject& camera = *World::FindWithTag(Tags::UICamera);
    return Instantiate(prefab, camera);
}

}  // namespace Korvane::Utils
