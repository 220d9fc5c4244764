/*
 * Lays out an interface once a frame and turns its object tree into sorted lists for drawing and
 * input. LayOut fits the root to the screen, arranges the tree, then collects widgets and hit
 * areas with the depth, alpha and clip they inherit. It sorts both lists by depth and shares the
 * widgets out among renderers.
 */
#include "engine/widgets/InterfaceRoot.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/State.h"
#include "engine/widgets/WidgetRenderer.h"
#include "engine/widgets/input/HitArea.h"
#include "engine/widgets/input/Interface.h"
#include "engine/widgets/layout/Anchor.h"

namespace Engine {
namespace {

constexpr float FadedOut = 0.004f;

struct ActiveRoots {
    std::vector<Ref<InterfaceRoot>> List;
};

/// Anchors hand sizes down the hierarchy; lists and texts then hand theirs up, which may move their anchors again.
void ArrangeTree(const SceneObject& object) {
    const auto anchor = object.Get<Anchor>();
    if (anchor) anchor->Apply();
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActiveSelf()) ArrangeTree(object.Child(i));
    }
    if (const auto widget = object.Get<Widget>()) widget->Arrange();
    if (anchor) anchor->Apply();
    for (const auto& follower : object.GetAll<LayoutFollower>()) follower->OnLaidOut();
}

}  // namespace

void InterfaceRoot::Describe(Fields<InterfaceRoot>& fields) {
    fields.Include<Widget>();
    fields.Add("PadNavigation", &InterfaceRoot::PadNavigation);
}

std::vector<Ref<InterfaceRoot>> InterfaceRoot::All() {
    // Sorts a copy, so callers may enable or disable roots while they go through the result.
    auto roots = State<ActiveRoots>().List;
    std::ranges::stable_sort(roots, {}, [](const auto& root) { return root->View().Depth; });
    return roots;
}

Ref<InterfaceRoot> InterfaceRoot::Main() {
    const auto roots = All();
    return roots.empty() ? nullptr : roots.front();
}

void InterfaceRoot::PlaySound(const Component& control, Ref<AudioClip> clip) {
    const auto root = control.Object().GetInParents<InterfaceRoot>();
    if (root && clip) root->SoundWanted.Dispatch(clip);
}

Camera& InterfaceRoot::View() const { return *Object().GetOrAdd<Camera>(); }

void InterfaceRoot::LayOut() {
    FitScreen();
    ArrangeTree(Object());

    _widgets.clear();
    _hitAreas.clear();
    Collect(Object(), {});
    // Collect visits parents before children and siblings in order; a stable sort keeps that order
    // among equal depths.
    std::ranges::stable_sort(_widgets, {}, &Appearance::Depth);
    std::ranges::stable_sort(_hitAreas, {}, &Appearance::Depth);
    FillRenderers();
}

void InterfaceRoot::OnEnable() { State<ActiveRoots>().List.emplace_back(this); }

void InterfaceRoot::OnDisable() { std::erase(State<ActiveRoots>().List, Ref(this)); }

void InterfaceRoot::OnFrame() { Interface::ReadInput(); }

void InterfaceRoot::FitScreen() {
    const Vec2 scale = Screen::Size() / LayoutSize;
    // The smaller scale decides, so neither side falls below the layout size: a 1080 x 2400 screen
    // gives scales 1 and 1.25, hence a size of 1080 x 2400 and an orthographic size of 2400 / 50 /
    // 2 = 24.
    _size = Screen::Size() / std::min(scale.x, scale.y);
    Object().SetLocalScale(Vec2(UnitsPerPixel));
    View().OrthographicSize = _size.y * UnitsPerPixel / 2;
}

void InterfaceRoot::Collect(const SceneObject& object, Appearance appearance) {
    const auto widget = object.Get<Widget>();
    if (widget) {
        appearance.Depth += widget->Depth;
        appearance.Alpha *= Clamp01(widget->Alpha);
        // Skips the whole subtree, hit areas too: a panel at 0.05 inside another at 0.05 comes to
        // 0.0025.
        if (appearance.Alpha < FadedOut) return;
        _widgets.push_back({appearance, widget});
    }
    if (const auto area = object.Get<HitArea>()) _hitAreas.push_back({appearance, area});
    // Comes after the object's own entries are added, so a widget is cut by those above it and not
    // by itself.
    if (widget && widget->Clip) {
        appearance.Clip = widget->WorldArea().Intersection(appearance.Clip.value_or(widget->WorldArea()));
        if (appearance.Clip->IsEmpty()) return;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActiveSelf()) Collect(object.Child(i), appearance);
    }
}

void InterfaceRoot::FillRenderers() {
    // Renderers are kept and reused; clearing them all leaves those not needed this time with
    // nothing to draw.
    for (const auto& renderer : _renderers) renderer->Widgets.clear();
    std::size_t used = 0;
    for (const Shown<Widget>& shown : _widgets) {
        // The list is sorted by depth, so depths 0, 0, 3 fill two renderers.
        if (used == 0 || _renderers[used - 1]->SortingOrder != shown.Depth) {
            if (used == _renderers.size()) _renderers.push_back(Object().Add<WidgetRenderer>());
            _renderers[used++]->SortingOrder = shown.Depth;
        }
        _renderers[used - 1]->Widgets.push_back(shown);
    }
}

}  // namespace Engine
