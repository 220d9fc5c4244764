/*
 * Looks up the scroll view through the object's parents and asks it to glide to the active child
 * whose position is nearest to the middle of the view.
 */
#include "engine/widgets/scroll/CenterOnChild.h"

#include "engine/widgets/scroll/ScrollView.h"

namespace Engine {

void CenterOnChild::CenterOn(const SceneObject& child) { Object().GetInParents<ScrollView>()->CenterOn(child); }

void CenterOnChild::Recenter() {
    const auto scroll = Object().GetInParents<ScrollView>();
    auto children = scroll->Content().Object().Children();
    std::erase_if(children, [](const auto& child) { return !child->IsActiveSelf(); });
    // The search for the nearest below needs at least one child.
    if (children.empty()) return;

    const Vec2 middle = scroll->Object().Get<Widget>()->WorldArea().Center();
    CenterOn(*std::ranges::min(children, {}, [&](const auto& child) { return Distance(child->Position(), middle); }));
}

void CenterOnChild::OnStart() {
    const auto scroll = Object().GetInParents<ScrollView>();
    scroll->DragEnded.AddListener(this, &CenterOnChild::Recenter);
    // The first choice compares positions, so the content is arranged and brought within its ends
    // beforehand.
    scroll->Content().Arrange();
    scroll->KeepWithinBounds();
    Recenter();
}

}  // namespace Engine
