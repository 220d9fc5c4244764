/*
 * Bakes an SVG into two cache files: a tile of raw pixels and an entry that describes it, both
 * named by a hash of the source. `TileCache::Get` answers from these files when both exist.
 * Otherwise it reads the settings from the root element, has `rsvg-convert` draw the picture,
 * traces its outline, and writes the tile with its margin and smaller levels. `Hash` takes in
 * `Recipe` before the source, so a new recipe leaves old entries unused.
 */
#include "TileCache.h"

#include <spawn.h>
#include <stb/stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "Files.h"
#include "OutlineTracer.h"

namespace Bake {

namespace fs = std::filesystem;
using Engine::BakedSprite;

namespace {

/// Part of every cache key. Change it whenever the same SVG should bake differently.
constexpr std::string_view Recipe = "tile-2";
/// A seamless picture up to this size stays in an atlas, where repeating it costs triangles instead of a draw call.
constexpr int LargestSharedRepeat = 256 * 256;

using Pixels = std::vector<std::uint8_t>;

std::string Hash(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037u;
    for (const auto text : {Recipe, bytes}) {
        for (const unsigned char byte : text) hash = (hash ^ byte) * 1099511628211u;
    }
    return (std::ostringstream() << std::hex << hash).str();
}

/// The value of an attribute of the root element; empty when it is not there.
std::string RootAttribute(std::string_view svg, const std::string& name) {
    const auto start = svg.find("<svg");
    if (start == std::string_view::npos) throw std::runtime_error("not an SVG");
    const auto tag = svg.substr(start, svg.find('>', start) - start);
    const auto found = tag.find(name + '=');
    if (found == std::string_view::npos) return {};
    const auto quoted = tag.substr(found + name.size() + 1);
    // The first character after the equals sign is taken as the quote, so single and double quotes
    // both work.
    return std::string(quoted.substr(1, quoted.find(quoted.at(0), 1) - 1));
}

// A missing or empty attribute leaves `numbers` at its defaults, while one with too few values
// throws. Values are separated by spaces; commas are not accepted.
void ReadNumbers(std::string_view svg, const std::string& name, std::span<float> numbers) {
    std::istringstream in(RootAttribute(svg, name));
    if (in.str().empty()) return;
    for (float& number : numbers) {
        if (!(in >> number)) throw std::runtime_error(name + " needs " + std::to_string(numbers.size()) + " number(s)");
    }
}

// No shell is involved, so spaces in paths need no quoting. The argument array points into
// `command`, which must stay unchanged until the child is started.
void Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + command[0]);
    }
    int status = 0;
    // A non-zero status covers both an exit code and death by a signal.
    if (waitpid(child, &status, 0) < 0 || status != 0) throw std::runtime_error(command[0] + " failed");
}

/// Renders the SVG to premultiplied pixels, and notes their size in `sprite`.
Pixels Rasterize(const fs::path& svg, float scale, const fs::path& png, BakedSprite& sprite) {
    // An absolute path begins with a slash, so a file name that starts with a dash is not taken
    // for an option.
    Run({"rsvg-convert", "--zoom", std::to_string(scale), "--output", png, fs::absolute(svg)});
    const std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load(png.c_str(), &sprite.Width, &sprite.Height, nullptr, 4), stbi_image_free);
    // Removed before the check, so that an unreadable picture does not stay behind.
    fs::remove(png);
    if (!data) throw std::runtime_error("the rendered picture cannot be read");
    Pixels pixels(data.get(), data.get() + std::size_t{4} * sprite.Width * sprite.Height);
    sprite.Opaque = true;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const int alpha = pixels[i + 3];
        sprite.Opaque &= alpha == 255;
        // Rounds to the nearest value: 200 at alpha 128 becomes 100. With colours weighted by
        // alpha, `Halved` can average them without clear pixels tinting their neighbours.
        for (std::size_t c = i; c < i + 3; ++c) pixels[c] = static_cast<std::uint8_t>((pixels[c] * alpha + 127) / 255);
    }
    return pixels;
}

Pixels WithMargin(const Pixels& pixels, const BakedSprite& sprite, bool seamless) {
    const auto source = [&](int place, int size) {
        place -= sprite.TileMargin();
        // With a margin of 2 and a size of 10, place 0 becomes -2, which wraps to 8 or clamps to
        // 0. `%` keeps the minus sign, hence the added `size`.
        return seamless ? (place % size + size) % size : std::clamp(place, 0, size - 1);
    };
    Pixels tile;
    for (int y = 0; y < sprite.TileHeight(); ++y) {
        const int row = source(y, sprite.Height);
        for (int x = 0; x < sprite.TileWidth(); ++x) {
            const int column = source(x, sprite.Width);
            const auto pixel = pixels.begin() + std::ptrdiff_t{4} * (row * sprite.Width + column);
            tile.insert(tile.end(), pixel, pixel + 4);
        }
    }
    return tile;
}

// Averages blocks of 2 x 2 pixels. Width and height must be even, since each step also reads the
// pixel to the right and the row below.
Pixels Halved(const Pixels& pixels, int width) {
    const std::size_t stride = std::size_t{4} * width;
    Pixels half;
    for (std::size_t row = 0; row < pixels.size(); row += 2 * stride) {
        for (std::size_t pixel = row; pixel < row + stride; pixel += 8) {
            for (std::size_t c = pixel; c < pixel + 4; ++c) {
                const int sum = pixels[c] + pixels[c + 4] + pixels[c + stride] + pixels[c + stride + 4];
                half.push_back(static_cast<std::uint8_t>((sum + 2) / 4));
            }
        }
    }
    return half;
}

std::string MakeTile(Pixels level, const BakedSprite& sprite) {
    std::string bytes(level.begin(), level.end());
    for (int i = 1; i < sprite.Levels(); ++i) {
        // Each level is made from the one before, whose width is the tile's halved i - 1 times:
        // 64, 32, 16.
        level = Halved(level, sprite.TileWidth() >> (i - 1));
        bytes.append(level.begin(), level.end());
    }
    return bytes;
}

// Gives an empty path when neither variable is set. The constructor then sees a relative folder
// and takes the fallback.
fs::path UserCacheFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return cache;
    const char* home = std::getenv("HOME");
    return home && *home ? fs::path(home) / ".cache" : fs::path();
}

}  // namespace

TileCache::TileCache(const fs::path& fallback) : _folder(UserCacheFolder() / "korvane" / "sprites") {
    std::error_code ignored;
    if (_folder.is_absolute()) fs::create_directories(_folder, ignored);
    // The error above is ignored because this test decides: it also catches a folder that exists
    // but is read-only.
    if (_folder.is_absolute() && access(_folder.c_str(), W_OK) == 0) return;
    _folder = fallback;
    fs::create_directories(_folder);
}

BakedSprite TileCache::Get(const fs::path& svg) const {
    const std::string source = ReadFile(svg);
    const std::string hash = Hash(source);
    const fs::path entry = _folder / (hash + ".entry");
    BakedSprite sprite;
    // Set first, because `TilePath` reads it.
    sprite.Tile = hash + ".rgba";
    if (fs::exists(entry) && fs::exists(TilePath(sprite))) return BakedSprite::Parse(ReadFile(entry));

    float scale = 1;
    ReadNumbers(source, "data-scale", {&scale, 1});
    ReadNumbers(source, "data-pivot", sprite.Pivot);
    ReadNumbers(source, "data-border", sprite.Border);
    const bool seamless = RootAttribute(source, "data-wrap") == "repeat";
    // The sizes and outline below are divided by the scale.
    if (scale <= 0) throw std::runtime_error("data-scale must be above 0");

    const Pixels pixels = Rasterize(svg, scale, ScratchName(entry), sprite);
    // A seamless picture of 256 x 256 still shares an atlas; one of 512 x 256 does not.
    sprite.Repeats = seamless && sprite.Width * sprite.Height > LargestSharedRepeat;
    sprite.Size = {std::round(static_cast<float>(sprite.Width) / scale),
                   std::round(static_cast<float>(sprite.Height) / scale)};
    // Traced before the margin is added, so points count from the picture's own corner. They are
    // then divided by the scale to match `Size`.
    sprite.Outline = TraceOutline(pixels, sprite.Width, sprite.Height);
    for (Path& path : sprite.Outline) {
        for (auto& point : path) point = {point[0] / scale, point[1] / scale};
    }
    WriteFile(TilePath(sprite), MakeTile(WithMargin(pixels, sprite, seamless), sprite));
    // The entry comes after its tile. A bake cut short between the two leaves no entry, and the
    // next call renders again.
    WriteFile(entry, sprite.Format());
    return sprite;
}

}  // namespace Bake
