/*
 * Keeps the enabled renderers in one array, tells their objects when they enter or leave the
 * cameras' views, and sorts those that a camera shows. Each renderer stores its own index in the
 * array, which Add and Remove keep in step, so removal needs no search. One that is disabled while
 * reported visible waits in _disabledInView for the next UpdateVisibility.
 */
#include "engine/render/RendererList.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/scene/Prefetch.h"

namespace Engine {

namespace {

/// Bounds follow the true pose, and a body is drawn up to a physics step behind it.
constexpr float DrawLagAllowance = 1.5f;

}  // namespace

void RendererList::Add(Renderer& renderer) {
    renderer._listIndex = _entries.size();
    _entries.push_back({&renderer, _nextSerial++});
}

void RendererList::Remove(Renderer& renderer) {
    const std::size_t index = renderer._listIndex;
    // The stored index outlives a removal, so a second Remove is recognised by the entry's pointer
    // and ignored.
    if (index >= _entries.size() || _entries[index].Item != &renderer) return;
    // The last entry fills the gap: removing B from A, B, C, D leaves A, D, C, and D's index
    // becomes 1. Array order is therefore no guide to age, which is what Serial records.
    _entries[index] = _entries.back();
    _entries[index].Item->_listIndex = index;
    _entries.pop_back();
    if (renderer._reportedVisible) _disabledInView.emplace_back(renderer);
}

void RendererList::UpdateVisibility() {
    std::vector<std::pair<LayerMask, Rect>> views;
    for (const auto& camera : Camera::All()) views.emplace_back(camera->CullingMask, camera->View());

    // Gathered first, since a callback may enable or disable renderers.
    std::vector<Ref<Renderer>> changed = std::exchange(_disabledInView, {});
    // Those enabled again are dropped, since the loop below meets them in _entries.
    std::erase_if(changed, [](const Ref<Renderer>& renderer) { return !renderer || renderer->IsActiveAndEnabled(); });
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
        // The renderer is fetched twice as far ahead as its object, because finding the object
        // already reads the renderer.
        if (i + 2 * PrefetchAhead < count) Prefetch(_entries[i + 2 * PrefetchAhead].Item);
        if (i + PrefetchAhead < count) Prefetch(&_entries[i + PrefetchAhead].Item->Object());
        Renderer& renderer = *_entries[i].Item;
        // Tested before Bounds(), which for a ribbon builds the whole path.
        if (!renderer.Object().WatchesVisibility()) continue;
        const Rect bounds = renderer.Bounds();
        const bool visible = std::ranges::any_of(views, [&](const auto& view) {
            return view.first.Contains(renderer.Object().Layer()) && view.second.Overlaps(bounds);
        });
        if (visible != renderer._reportedVisible) changed.emplace_back(renderer);
    }
    for (const Ref<Renderer>& renderer : changed) {
        if (!renderer) continue;
        // Worked out afresh, since an earlier callback may have changed the answer. It is false
        // for a disabled renderer, which so gets its OnBecameInvisible.
        const bool visible = renderer->IsVisible();
        // The flag is stored before the callbacks run, so if one of them disables this renderer,
        // Remove sees the new state.
        if (std::exchange(renderer->_reportedVisible, visible) == visible) continue;
        renderer->Object().Notify(
            [&](Component& component) { visible ? component.OnBecameVisible() : component.OnBecameInvisible(); });
    }
}

std::vector<Renderer*> RendererList::SortedFor(const Camera& camera) const {
    const Rect view = camera.View().Grown(DrawLagAllowance);
    std::vector<std::tuple<SortingLayer, int, int, int, std::uint64_t, Renderer*>> shown;
    for (const auto& [renderer, serial] : _entries) {
        if (!camera.CullingMask.Contains(renderer->Object().Layer()) || !view.Overlaps(renderer->Bounds())) continue;
        const Material* material = renderer->CurrentMaterial();
        const Texture* picture = renderer->MainPicture();
        shown.emplace_back(renderer->SortingLayer, renderer->SortingOrder,
                           material ? material->RenderQueue : Material::DefaultQueue,
                           picture ? picture->AtlasPage() : -1, serial, renderer);
    }
    // Tuples compare element by element, and serials are unique, so the order never comes to
    // depend on the pointers.
    std::ranges::sort(shown);
    std::vector<Renderer*> sorted;
    sorted.reserve(shown.size());
    for (const auto& entry : shown) sorted.push_back(std::get<Renderer*>(entry));
    return sorted;
}

}  // namespace Engine
