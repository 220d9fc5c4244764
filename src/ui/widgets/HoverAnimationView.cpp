/*
 * Moves one shared panel onto the hovered button and fits it to the button's hit area. Show
 * creates the panel when there is none, then attaches, fits and restarts it; Hide switches it off
 * and detaches it.
 */
#include "ui/widgets/HoverAnimationView.h"

#include "engine/widgets/Widget.h"
#include "engine/widgets/input/HitArea.h"
#include "ui/widgets/UnscaledAnimationHelper.h"

namespace Korvane {

void HoverAnimationView::Describe(Fields<HoverAnimationView>& fields) {
    fields.Add("AnimContainer", &HoverAnimationView::AnimContainer);
    fields.Add("SizeThreshold", &HoverAnimationView::SizeThreshold);
    fields.Add("SmallBtnScale", &HoverAnimationView::SmallBtnScale);
    fields.Add("SmallBtnAnimSpeed", &HoverAnimationView::SmallBtnAnimSpeed);
}

void HoverAnimationView::Show(SceneObject& target) {
    // The new panel makes itself the instance in OnCreate, which the next line relies on.
    if (!Instance()) Instantiate(Assets::Load<Template>("UI/HoverAnimationPanel"));
    SceneObject& panel = Instance()->Object();
    panel.SetParent(target, Keep::LocalPose);
    panel.SetActive(true);
    Instance()->Fit(target);
    for (const auto& helper : panel.GetAllInChildren<UnscaledAnimationHelper>()) helper->ResetTimer();
}

void HoverAnimationView::Hide() {
    if (!Instance()) return;
    Instance()->Object().SetActive(false);
    // Left on the button, it would be copied along with it.
    Instance()->Object().SetParent(nullptr, Keep::LocalPose);
}

void HoverAnimationView::Fit(const SceneObject& target) {
    const auto hitArea = target.Get<HitArea>();
    if (!hitArea || hitArea->Round) return;

    const Rect area = hitArea->Area();
    const bool isSmall = area.Width() <= SizeThreshold;
    Object().Get<Widget>()->SetWidth(area.Width());
    // The panel is a child of the target by now, so the centre of the target's area serves as its
    // local position.
    Object().SetLocalPosition(area.Center());
    // A wide button must set scale and speed back to 1, because the panel still carries the last
    // button's values.
    AnimContainer->SetLocalScale({isSmall ? SmallBtnScale : 1, 1});
    for (const auto& helper : Object().GetAllInChildren<UnscaledAnimationHelper>()) {
        helper->SetAnimationSpeed(isSmall ? SmallBtnAnimSpeed : 1);
    }
}

}  // namespace Korvane
