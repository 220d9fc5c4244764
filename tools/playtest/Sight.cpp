/*
 * Works out where objects, labels and controls appear on the screen, and whether a tap there would
 * reach them, from the scene and interface data alone. The searches first find the centre of the
 * visible part of a candidate, then ask the interface what lies at that point. Widgets and hit
 * areas go through their InterfaceRoot and its clipping, while other objects go through the
 * cameras that draw their layer. An empty result means that nothing suitable is in sight.
 */
#include "playtest/Sight.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/input/HitArea.h"
#include "engine/widgets/input/Interface.h"
#include "engine/widgets/input/InterfaceListener.h"
#include "engine/widgets/text/Label.h"
#include "ui/loading/LoadingScreen.h"

namespace Playtest {

using namespace Engine;

namespace {

bool IsCalled(const SceneObject& object, std::string_view name) {
    // The test of the last name spares building a path for objects that cannot match. The added
    // slashes make whole names match: "Ray/Buy" fits "Panel/Ray/Buy" but not "Panel/X-Ray/Buy".
    return name.ends_with(object.Name()) && ("/" + object.Path()).ends_with("/" + std::string(name));
}

std::optional<Vec2> CentreOnScreen(const Renderer& renderer) {
    if (!renderer.IsVisible()) return std::nullopt;
    for (const auto& camera : Camera::All()) {
        if (!camera->CullingMask.Contains(renderer.Object().Layer())) continue;
        const Vec2 point = camera->WorldToScreen(renderer.Bounds().Center());
        // Only the centre counts, so a renderer that reaches into the picture from outside is not
        // found while its centre is beyond the edge.
        if (Rect{{0, 0}, Screen::Size()}.Contains(point)) return point;
    }
    return std::nullopt;
}

/// The centre of as much of a widget or hit area as is not clipped away.
template <class T>
std::optional<Vec2> CentreOnScreen(const InterfaceRoot& root, const Shown<T>& shown) {
    if (!shown.IsStillThere()) return std::nullopt;
    // Without a clip the root's own area is the limit. A widget from x 0 to 100 under a clip from
    // 60 to 200 leaves 60 to 100, so its point is at 80 and not at 50, where nothing of it shows.
    const Rect area = shown.Item->WorldArea().Intersection(shown.Clip.value_or(root.WorldArea()));
    if (area.IsEmpty() || !root.WorldArea().Contains(area.Center())) return std::nullopt;
    return root.View().WorldToScreen(area.Center());
}

template <class T>
std::optional<Vec2> FirstInside(const SceneObject& object, const InterfaceRoot& root,
                                const std::vector<Shown<T>>& list) {
    std::optional<Vec2> first;
    for (const auto& shown : list) {
        const auto point =
            shown.Item && shown.Item->Object().IsInside(object) ? CentreOnScreen(root, shown) : std::nullopt;
        // The object itself comes before a part that lies behind it.
        if (point && &shown.Item->Object() == &object) return point;
        if (!first) first = point;
    }
    return first;
}

// A point with nothing of the interface on it counts as reached. Otherwise the hit may be a part
// of the object, such as an icon on a button, or the object may be a part of what is hit, such as
// a label on one.
bool IsReachedAt(const SceneObject& object, Vec2 point) {
    const auto hit = Interface::ObjectAt(point);
    return !hit || hit->IsInside(object) || object.IsInside(*hit);
}

/// An object that draws nothing itself is where the first of its parts shows.
std::optional<Vec2> CentreOnScreen(const SceneObject& object) {
    if (const auto root = object.GetInParents<InterfaceRoot>()) {
        // Hit areas are tried first, as they are what a tap meets. A plain widget without one
        // skips them, so that it is not placed at the hit area of some part inside it.
        const bool goesByHitArea = object.Get<HitArea>() || !object.Get<Widget>();
        const auto point = goesByHitArea ? FirstInside(object, *root, root->HitAreas()) : std::nullopt;
        if (point) return point;
        // Returns even an empty result: once there are widgets, renderers are not consulted.
        if (object.GetInChildren<Widget>()) return FirstInside(object, *root, root->Widgets());
    }
    for (const auto& renderer : object.GetAllInChildren<Renderer>()) {
        if (const auto point = CentreOnScreen(*renderer)) return point;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Vec2> FindObjectOnScreen(std::string_view name) {
    std::optional<Vec2> found;
    World::Current().Top().Visit(Search::ActiveOnly, [&](const SceneObject& object) {
        const auto point = IsCalled(object, name) ? CentreOnScreen(object) : std::nullopt;
        const bool isReached = point && IsReachedAt(object, *point);
        // Keeps the first visible match, though covered, as a fallback until one that a tap
        // reaches turns up; that one replaces it and ends the visit.
        if (isReached || !found) found = point;
        return !isReached;
    });
    return found;
}

// Stricter than the search by name: a covered object gives nothing here, not a fallback point.
std::optional<Vec2> FindOnScreen(const SceneObject& object) {
    const auto point = CentreOnScreen(object);
    return point && IsReachedAt(object, *point) ? point : std::nullopt;
}

std::optional<Vec2> FindTextOnScreen(std::string_view text) {
    std::optional<Vec2> found;
    int bestRank = -1;
    for (const auto& root : InterfaceRoot::All()) {
        for (const auto& shown : root->Widgets()) {
            const auto label = shown.Item.As<Label>();
            const bool matches = label && label->Tint.a > 0 && label->Text().find(text) != std::string::npos;
            const auto point = matches ? CentreOnScreen(*root, shown) : std::nullopt;
            if (!point) continue;
            // A label behind an overlay's own camera is out of sight altogether.
            const auto hit = Interface::ObjectAt(*point);
            // Passed over if something outside this root lies on top, except in the last root of
            // the list.
            if (hit && !hit->IsInside(root->Object()) && root != InterfaceRoot::All().back()) continue;

            const bool isOnControl = hit && label->Object().IsInside(*hit) && hit->Get<InterfaceListener>();
            // An exact text outweighs everything else together: exact but covered gives at least
            // 4, while a partial match that is reached and on a control gives 2 + 1 = 3. Starting
            // from -1 lets even a rank of 0 be taken, and among equals the later label wins.
            const int rank = 4 * (label->Text() == text) + 2 * IsReachedAt(label->Object(), *point) + isOnControl;
            if (rank < bestRank) continue;
            bestRank = rank;
            found = point;
        }
    }
    return found;
}

std::vector<ControlOnScreen> FindControlsOnScreen() {
    std::vector<ControlOnScreen> controls;
    for (const auto& root : InterfaceRoot::All()) {
        for (const auto& shown : root->HitAreas()) {
            const auto point = CentreOnScreen(*root, shown);
            if (!point || !shown.Item->Object().GetInParents<InterfaceListener>()) continue;
            const auto hit = Interface::ObjectAt(*point);
            // Records the object that the tap meets, which may be a part of the hit area's own
            // object.
            if (hit && hit->IsInside(shown.Item->Object())) controls.push_back({hit, *point});
        }
    }
    return controls;
}

// Covers both a load in progress and a loading overlay that is still active.
bool IsSceneCovered() {
    const auto overlay = Korvane::LoadingScreen::Instance();
    return Scenes::IsLoading() || (overlay && overlay->Object().IsActiveInHierarchy());
}

}  // namespace Playtest
