#pragma once

#include <cstdint>
#include <memory>

#include "engine/content/Fields.h"
#include "engine/render/Image.h"

namespace Engine {

class TexturePage;

/// A picture that can be drawn. This class is one made at run time (glyphs, a movie frame); those of the content are
/// Sprites. Nothing reaches the GPU until it is first drawn.
class Texture : public Asset {
public:
    explicit Texture(Image image);
    ~Texture() override;

    /// One white pixel.
    static const Texture& White();

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Whether it has a page to itself that repeats seamlessly.
    bool Repeats() const { return _repeats; }
    bool IsOpaque() const { return _opaque; }

    virtual Image ReadPixels() const { return _image; }
    /// Replaces the picture, which may change size. Not for Sprites, and not while it is in a Painter's brush.
    void SetPixels(Image image);
    /// Overwrites the pixels from (x, y), counted from the top left. Throws if the patch does not fit.
    void Write(int x, int y, const Image& patch);

    /// Pictures with the same number can be drawn together; -1 for one that is in no atlas.
    int AtlasPage() const { return _atlasPage; }
    /// For the Painter: where on its page uv (0, 0) lies, and how far uv (1, 1) is from there.
    Vec4 Region() const { return _region; }
    /// For the Painter: its page, with the pixels brought up to date.
    virtual TexturePage& Upload() const;
    /// Its page as it stands, which may not be on the GPU yet.
    const TexturePage& Page() const { return *_page; }

protected:
    Texture() = default;
    void Load() override {}

    int _atlasPage = -1;
    int _width = 0, _height = 0;
    bool _repeats = false, _opaque = false;
    Vec4 _region{0, 1, 1, -1};
    std::shared_ptr<TexturePage> _page;

private:
    Image _image;
    mutable int _firstStaleRow = 0, _endStaleRow = 0;
};

/// Content names a texture by the path of a sprite.
template <>
struct Codec<Ref<Texture>> {
    static void Read(const Node& node, Ref<Texture>& texture, const Reader& reader);
    static Node Write(const Ref<Texture>& texture) { return texture ? Node::Scalar(texture->Path()) : Node(); }
};

}  // namespace Engine
