#include "engine/render/Warmup.h"

#include <map>
#include <set>
#include <tuple>

#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/TexturePage.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/State.h"

namespace Engine {

namespace {

/// The triangles lie outside the view that they are drawn for, so they leave no pixel behind.
const Rect View{{0, 0}, {1, 1}};
constexpr Vec2 Away{-8, -8};

/// What the driver's compiled shaders depend on, of the texture that they sample: whether it has smaller levels,
/// whether it repeats, and whether its sides are powers of two.
using PageKind = std::tuple<bool, bool, bool, bool>;

PageKind KindOf(const Texture& picture) {
    const TexturePage& page = picture.Page();
    const auto isPowerOfTwo = [](int size) { return (size & (size - 1)) == 0; };
    return {picture.AtlasPage() >= 0 && !picture.Repeats(), picture.Repeats(), isPowerOfTwo(page.Width),
            isPowerOfTwo(page.Height)};
}

struct Warmth {
    std::size_t LoadsSeen = 0;
    /// The first picture met of each kind, which stands for all the others: so only these go up to the GPU early.
    std::map<PageKind, const Texture*> Kinds;
    /// What has been drawn with already: the driver keeps its work for good, so nothing is drawn twice.
    std::set<std::tuple<const Material*, PageKind, bool>> Drawn;
};

/// One triangle with the material, on a picture of that kind, faint or not: a translucent one blends, and an opaque
/// backdrop of the plain program is drawn without blending.
void Warm(Painter& painter, const Texture& picture, const Material* material, bool faint) {
    Warmth& warmth = State<Warmth>();
    const PageKind kind = KindOf(picture);
    if (!warmth.Drawn.emplace(material, kind, faint).second) return;
    const Texture* standIn = warmth.Kinds.try_emplace(kind, &picture).first->second;
    painter.Begin({.Picture = standIn, .Finish = material});
    const Color tint{1, 1, 1, faint ? 0.5f : 1.f};
    painter.Triangles(std::array{Vertex{Away, {0, 0}, tint}, Vertex{Away + Vec2(0.5f, 0), {1, 0}, tint},
                                 Vertex{Away + Vec2(0, 0.5f), {0, 1}, tint}});
}

void WarmRenderers(Painter& painter, const SceneObject& object, std::vector<const Material*>& shadedWithoutPicture) {
    for (const auto& component : object.Components()) {
        const auto* renderer = dynamic_cast<const Renderer*>(component.get());
        if (!renderer) continue;
        const Material* material = renderer->CurrentMaterial();
        const Texture* picture = renderer->MainPicture();
        if (!picture && material) picture = material->Picture.Get();
        if (!picture && material && material->Program) {
            // Its picture comes at run time, so it is drawn with every kind.
            shadedWithoutPicture.push_back(material);
            continue;
        }
        if (!picture) picture = &Texture::White();
        Warm(painter, *picture, material, true);
        if (!material || !material->Program) Warm(painter, *picture, material, false);
    }
    for (int i = 0; i < object.ChildCount(); ++i) WarmRenderers(painter, object.Child(i), shadedWithoutPicture);
}

}  // namespace

void WarmUpNewContent(const Surface& target) {
    Warmth& warmth = State<Warmth>();
    const std::size_t loads = Assets::LoadCount();
    // A scene that replaces another is readied once the old one has gone.
    if (loads == warmth.LoadsSeen || Scenes::IsLoading()) return;
    BatchList batches;
    {
        Painter painter(batches, 1);
        std::vector<const Material*> shadedWithoutPicture;
        for (const Ref<Template>& original : Assets::LoadedSince<Template>(warmth.LoadsSeen)) {
            WarmRenderers(painter, original->Root(), shadedWithoutPicture);
        }
        // A material that a component hands to a renderer later is seen with its own picture.
        for (const Ref<Material>& material : Assets::LoadedSince<Material>(warmth.LoadsSeen)) {
            if (material->Program) {
                Warm(painter, material->Picture ? *material->Picture : Texture::White(), material.Get(), true);
            }
        }
        for (const Material* material : shadedWithoutPicture) {
            for (const auto& [kind, picture] : std::map(warmth.Kinds)) Warm(painter, *picture, material, true);
        }
    }
    warmth.LoadsSeen = loads;
    Device::Get().DrawInto(target);
    batches.Draw(View);
}

}  // namespace Engine
