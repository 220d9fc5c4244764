/*
 * Writes the screen to PNG files, one by one or as an album that also lays half-size copies out on
 * a sheet. An empty folder turns it all off: nothing is captured, so no thumbnails gather and no
 * sheet is written.
 */
#include "playtest/Album.h"

#include <fmt/format.h>

#include "engine/render/Graphics.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr int SheetColumns = 6;

Image Halved(const Image& image) {
    Image half(image.Width / 2, image.Height / 2);
    for (int y = 0; y < half.Height; ++y) {
        for (int x = 0; x < half.Width; ++x) {
            // Sums two neighbours on one line; two such lines make a 2x2 block, and 0.25 its
            // average. An odd last row or column is left out: 5 pixels become 2.
            const auto row = [&](int line) { return image.At(2 * x, line) + image.At(2 * x + 1, line); };
            half.Set(x, y, (row(2 * y) + row(2 * y + 1)) * 0.25f);
        }
    }
    return half;
}

}  // namespace

void TakePicture(const std::filesystem::path& folder, const std::string& name) {
    if (folder.empty()) return;
    std::filesystem::create_directories(folder);
    Graphics::Capture().WritePng(folder / (name + ".png"));
}

Album::Album(std::filesystem::path folder, std::string title) : _folder(std::move(folder)), _title(std::move(title)) {
    std::erase(_title, ' ');
    if (!_folder.empty()) std::filesystem::create_directories(_folder);
}

void Album::TakePicture(float gameSeconds) {
    if (_folder.empty()) return;
    const Image picture = Graphics::Capture();
    // "Level 1" at 7.4 s becomes "Level1-007s.png". Pictures that round to the same second share a
    // file name, while each keeps its own thumbnail.
    picture.WritePng(_folder / fmt::format("{}-{:03.0f}s.png", _title, gameSeconds));
    _thumbnails.push_back(Halved(picture));
}

void Album::WriteContactSheet() const {
    if (_thumbnails.empty()) return;
    const int count = static_cast<int>(_thumbnails.size());
    const int width = _thumbnails.front().Width;
    const int height = _thumbnails.front().Height;
    // Rows are rounded up: 8 pictures need (8 + 5) / 6 = 2, and the last, number 7, lands in
    // column 1 of row 1. The first thumbnail sets the cell size for all.
    Image sheet(std::min(count, SheetColumns) * width, (count + SheetColumns - 1) / SheetColumns * height);
    for (int i = 0; i < count; ++i) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                sheet.Set(i % SheetColumns * width + x, i / SheetColumns * height + y, _thumbnails[i].At(x, y));
        }
    }
    sheet.WritePng(_folder / (_title + "-sheet.png"));
}

}  // namespace Playtest
