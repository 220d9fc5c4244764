/*
 * Keeps a run-time picture in memory with plain alpha and sends it to its page, premultiplied,
 * when the page is next asked for through Upload. SetPixels and Write change only the copy in
 * memory and mark its rows as stale; Upload sends the stale rows and empties the range.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/Sprite.h"
#include "engine/render/gpu/TexturePage.h"
#include "engine/scene/State.h"

namespace Engine {

namespace {

struct WhiteTexture {
    WhiteTexture() {
        Image pixel(1, 1);
        pixel.Set(0, 0, {1, 1, 1, 1});
        Picture.SetPixels(pixel);
    }

    Texture Picture{Image()};
};

void Premultiply(std::span<std::uint8_t> pixels) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
        const int alpha = pixels[i + 3];
        if (alpha == 255) continue;
        for (std::size_t c = i; c < i + 3; ++c) pixels[c] = static_cast<std::uint8_t>((pixels[c] * alpha + 127) / 255);
    }
}

}  // namespace

Texture::Texture(Image image) { SetPixels(std::move(image)); }

Texture::~Texture() = default;

const Texture& Texture::White() { return State<WhiteTexture>().Picture; }

void Texture::SetPixels(Image image) {
    if (_atlasPage >= 0) throw std::logic_error("the pixels of a sprite cannot be replaced");
    if (image.Width <= 0 || image.Height <= 0) image = Image(1, 1);
    if (image.Pixels.size() != std::size_t{4} * image.Width * image.Height) {
        throw std::invalid_argument("an image's pixels do not match its size");
    }
    // A page is made for one size, so it serves on only while the size stays the same. After a
    // change of size, whoever still shares the old page no longer sees updates.
    if (image.Width != _width || image.Height != _height) {
        _width = image.Width;
        _height = image.Height;
        _page = std::make_shared<TexturePage>(_width, _height, 1, false);
    }
    _image = std::move(image);
    _firstStaleRow = 0;
    _endStaleRow = _height;
}

void Texture::Write(int x, int y, const Image& patch) {
    if (x < 0 || y < 0 || x + patch.Width > _image.Width || y + patch.Height > _image.Height) {
        throw std::out_of_range("the patch does not fit the texture");
    }
    const std::ptrdiff_t stride = std::ptrdiff_t{4} * patch.Width;
    for (int row = 0; row < patch.Height; ++row) {
        std::copy_n(patch.Pixels.begin() + row * stride, stride,
                    _image.Pixels.begin() + std::ptrdiff_t{4} * ((y + row) * _width + x));
    }
    // An upload leaves the range at _height to 0, so min and max then take on just the patch.
    // Writing rows 2 to 4 and then row 7 gives 2 to 8, end excluded, so rows 5 and 6 go up again
    // unchanged.
    _firstStaleRow = std::min(_firstStaleRow, y);
    _endStaleRow = std::max(_endStaleRow, y + patch.Height);
}

TexturePage& Texture::Upload() const {
    if (_firstStaleRow < _endStaleRow) {
        const std::ptrdiff_t stride = std::ptrdiff_t{4} * _width;
        // Premultiplying works on a copy, since ReadPixels and later writes need the colours as
        // they were given.
        std::vector rows(_image.Pixels.begin() + _firstStaleRow * stride,
                         _image.Pixels.begin() + _endStaleRow * stride);
        Premultiply(rows);
        _page->Upload(0, _firstStaleRow, _width, _endStaleRow - _firstStaleRow, rows);
        _firstStaleRow = _height;
        _endStaleRow = 0;
    }
    return *_page;
}

void Codec<Ref<Texture>>::Read(const Node& node, Ref<Texture>& texture, const Reader& reader) {
    Ref<Sprite> sprite;
    Codec<Ref<Sprite>>::Read(node, sprite, reader);
    texture = sprite;
}

}  // namespace Engine
