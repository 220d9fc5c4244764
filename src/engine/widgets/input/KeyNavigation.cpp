/*
 * Chooses where the focus goes for a direction key. It gathers the hit areas of all roots in one
 * list, keeps those with enabled navigation that are neither inert nor covered, and takes the
 * authored neighbour or else the cheapest control that way. The list is built anew for each
 * question, so the answers follow what is on screen at that moment.
 */
#include "engine/widgets/input/KeyNavigation.h"

#include <algorithm>
#include <iterator>

#include "engine/content/Fields.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/input/HitArea.h"
#include "engine/widgets/input/Modal.h"

namespace Engine {
namespace {

/// How much worse a control is for lying off to the side than for lying further along.
constexpr float SidewaysCost = 3;

// The order matters: an area later in the list lies above the earlier ones, and IsUncoveredAt and
// Preferred both rely on that.
std::vector<Shown<HitArea>> AreasOnScreen() {
    std::vector<Shown<HitArea>> areas;
    for (const auto& root : InterfaceRoot::All()) {
        std::ranges::copy_if(root->HitAreas(), std::back_inserter(areas), &Shown<HitArea>::IsStillThere);
    }
    return areas;
}

// Judges by a single point, the middle of the area, so a control whose edges alone are overlapped
// still counts as uncovered.
bool IsUncoveredAt(std::span<const Shown<HitArea>> areas, std::size_t index) {
    const Shown<HitArea>& own = areas[index];
    const SceneObject& object = own.Item->Object();
    const auto root = object.GetInParents<InterfaceRoot>();
    const Vec2 center = own.Item->WorldArea().Center();
    // A control scrolled out of view is tested at the nearest edge of its clip. With a clip from y
    // 0 to 300, a centre at y -40 is tested at 0, so the focus can still reach it.
    const Vec2 point = own.Clip ? glm::clamp(center, own.Clip->Min, own.Clip->Max) : center;
    if (!root || own.Item->WorldArea().IsEmpty() || !root->WorldArea().Contains(point)) return false;
    if (!Modal::Admits(object)) return false;

    return std::ranges::none_of(areas.subspan(index + 1), [&](const Shown<HitArea>& other) {
        // Areas that share a clip scroll together. Several may be clamped to the same edge point,
        // where they would otherwise cover each other.
        const bool scrollsAlong = own.Clip && other.Clip == own.Clip;
        // What lies inside the object is part of it and does not cover it.
        return !scrollsAlong && !other.Item->Object().IsInside(object) && other.Item->Contains(point) &&
               (!other.Clip || other.Clip->Contains(point));
    });
}

std::vector<Ref<SceneObject>> Focusable() {
    const auto areas = AreasOnScreen();
    std::vector<Ref<SceneObject>> objects;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        SceneObject& object = areas[i].Item->Object();
        const auto navigation = object.Get<KeyNavigation>();
        if (navigation && navigation->IsEnabled() && !areas[i].Item->Inert && IsUncoveredAt(areas, i)) {
            objects.emplace_back(object);
        }
    }
    return objects;
}

// The object must have a hit area. Candidates from Focusable do, and Next passes a starting object
// only after IsUncovered has found its area.
Rect AreaOf(Ref<SceneObject> object) { return object->Get<HitArea>()->WorldArea(); }

Ref<SceneObject> Nearest(std::span<const Ref<SceneObject>> candidates, Ref<SceneObject> from, Vec2 direction,
                         float leastCosine) {
    const Rect start = AreaOf(from);
    // With a unit direction along one axis, this picks that axis out of a size or gap, whichever
    // way the key points.
    const Vec2 along = glm::abs(direction);
    Ref<SceneObject> best;
    float bestCost = std::numeric_limits<float>::max();
    for (const auto& candidate : candidates) {
        const Rect area = AreaOf(candidate);
        const Vec2 way = area.Center() - start.Center();
        // The candidate's centre must lie past the starting area's edge, which also rules out the
        // starting control itself.
        const bool isBeyond = Dot(way, direction) > Dot(start.Size(), along) / 2;
        // A least cosine of 0.1 allows ways up to about 84 degrees off the direction.
        if (!isBeyond || Dot(Normalized(way), direction) < leastCosine) continue;

        // The space between the two edges on each axis, or 0 where they overlap.
        const Vec2 gap = glm::max(glm::abs(way) - (area.Size() + start.Size()) / 2.f, Vec2(0));
        // For the right key, a control 60 further along and level costs 60, while one 20 along and
        // 30 to the side costs 20 + 3 * 30 = 110, so the level one wins. The hundredth of the
        // centre distance mainly separates equal gaps.
        const float cost = Dot(gap, along) + SidewaysCost * Dot(gap, 1.f - along) + Length(way) / 100;
        if (cost < bestCost) {
            best = candidate;
            bestCost = cost;
        }
    }
    return best;
}

}  // namespace

void KeyNavigation::Describe(Fields<KeyNavigation>& fields) {
    fields.Add("First", &KeyNavigation::First);
    fields.Add("Up", &KeyNavigation::Up);
    fields.Add("Down", &KeyNavigation::Down);
    fields.Add("Left", &KeyNavigation::Left);
    fields.Add("Right", &KeyNavigation::Right);
}

Ref<SceneObject> KeyNavigation::Next(Ref<SceneObject> from, Vec2 direction) {
    const auto candidates = Focusable();
    if (candidates.empty()) return nullptr;

    const auto navigation = from ? from->Get<KeyNavigation>() : nullptr;
    // With no usable starting point, the direction is ignored: the focus begins at the preferred
    // control, or else at the one whose top edge is highest.
    if (!navigation || !IsUncovered(*from)) {
        const auto preferred = Preferred();
        return preferred ? preferred
                         : std::ranges::max(candidates, {}, [](const auto& each) { return AreaOf(each).Max.y; });
    }

    const auto& authored = direction.y > 0   ? navigation->Up
                           : direction.y < 0 ? navigation->Down
                           : direction.x < 0 ? navigation->Left
                                             : navigation->Right;
    // An authored neighbour that is unset, hidden or covered is not among the candidates, and the
    // nearest control is used instead.
    if (std::ranges::count(candidates, authored)) return authored;
    return Nearest(candidates, from, direction, navigation->DetectionAngle());
}

Ref<SceneObject> KeyNavigation::Preferred() {
    const auto candidates = Focusable();
    // Searched from the back, so that of several marked First the one on top wins.
    const auto first = std::find_if(candidates.rbegin(), candidates.rend(), [](const Ref<SceneObject>& candidate) {
        return candidate->Get<KeyNavigation>()->First;
    });
    return first != candidates.rend() ? *first : nullptr;
}

bool KeyNavigation::IsUncovered(const SceneObject& object) {
    const auto areas = AreasOnScreen();
    const auto own = std::ranges::find(areas, &object, [](const auto& shown) { return &shown.Item->Object(); });
    // An object with no area in the list counts as covered.
    return own != areas.end() && IsUncoveredAt(areas, own - areas.begin());
}

void KeyNavigation::OnCreate() { Object().GetOrAdd<HitArea>(); }

}  // namespace Engine
