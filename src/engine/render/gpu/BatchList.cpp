/*
 * Sorts incoming triangles into batches by key and draws the batches in the order of their
 * creation. Add looks backwards for a batch to join, and Draw empties the list but keeps its
 * memory. Keys hold bare pointers, so pages, shaders and textures must live until Draw.
 */
#include "engine/render/gpu/BatchList.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/MaterialProgram.h"
#include "engine/render/gpu/TexturePage.h"

namespace Engine {

namespace {

// Both bound the search for an earlier batch.
constexpr std::size_t LookBack = 12;
constexpr std::size_t AreasPerBatch = 96;

Rect AreaOf(std::span<const GpuVertex> vertices) {
    Rect area{vertices[0].Position, vertices[0].Position};
    for (const GpuVertex& vertex : vertices) area = area.Including(vertex.Position);
    return area;
}

}  // namespace

void BatchList::Add(const BatchKey& key, std::span<const GpuVertex> vertices) {
    if (vertices.empty()) return;
    const Rect area = AreaOf(vertices);
    Batch& batch = BatchFor(key, area);
    batch.Vertices.insert(batch.Vertices.end(), vertices.begin(), vertices.end());
    if (batch.Areas.size() < AreasPerBatch) {
        batch.Areas.push_back(area);
    } else {
        // Past the limit the last area grows to cover the rest. It may then claim ground that
        // nothing covers, which costs an extra batch at worst but never changes the picture.
        batch.Areas.back() = batch.Areas.back().Union(area);
    }
}

BatchList::Batch& BatchList::BatchFor(const BatchKey& key, const Rect& area) {
    for (std::size_t back = 1; back <= std::min(_count, LookBack); ++back) {
        Batch& batch = _batches[_count - back];
        // Equal keys are tested before overlap, because joining a batch draws after what it
        // already holds. Going further back than a batch that overlaps would put the new triangles
        // beneath it.
        if (batch.Key == key) return batch;
        if (std::ranges::any_of(batch.Areas, [&](const Rect& other) { return other.Overlaps(area); })) break;
    }
    if (_count == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_count++];
    batch.Key = key;
    batch.Vertices.clear();
    batch.Areas.clear();
    return batch;
}

void BatchList::Draw(const Rect& view) {
    for (const Batch& batch : std::span(_batches).first(std::exchange(_count, 0))) {
        const BatchKey& key = batch.Key;
        const ShaderProgram& program = UseProgramOf(key.Program);
        // A view 10 wide around x = 3 gives 3 and 0.2, which takes its edge at x = 8 to (8 - 3) *
        // 0.2 = 1.
        program.Set("uView", Vec4(view.Center(), 2.f / view.Size()));
        if (key.Picture) {
            program.Set("uRegion", key.Picture->Region());
            program.Set("uRepeats", key.Picture->Repeats() ? 1.f : 0.f);
        }
        Device::Get().Draw(batch.Vertices, key.Page->Name(), key.Opaque ? Blend::Replace : Blend::Over);
    }
}

}  // namespace Engine
