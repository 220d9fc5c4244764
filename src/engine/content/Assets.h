#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/ContentFiles.h"
#include "engine/scene/Ref.h"

namespace Engine {

/// Something loaded from content by path: once, on first use, and kept until the game ends.
///
/// A kind of asset is a default-constructible subclass that overrides `Load`. For `Find` and `LoadAll` it also has a
/// `static constexpr const char* Extension`, or static `Exists(path)` and `List(folder)` of its own.
class Asset : public Tracked {
public:
    /// As content names it: "Sounds/Click".
    std::string Path() const override { return _path; }
    /// The last part of the path: "Click".
    std::string Name() const { return _path.substr(_path.rfind('/') + 1); }

protected:
    /// Reads the asset at `Path()`; throws `ContentError` when it is missing or broken.
    virtual void Load() = 0;

private:
    friend class Assets;

    std::string _path;
};

class Assets {
public:
    /// Logs one error, and gives null, for an asset that is missing or broken.
    template <class T>
    static Ref<T> Load(const std::string& path) {
        return static_cast<T*>(Fetch(KindOf<T>(), path));
    }

    /// Like `Load`, but a missing asset is no error.
    template <class T>
    static Ref<T> Find(const std::string& path) {
        if constexpr (requires { T::Exists(path); }) {
            return IsKnown(KindOf<T>(), path) || T::Exists(path) ? Load<T>(path) : nullptr;
        } else {
            return IsKnown(KindOf<T>(), path) || ContentFiles::Exists(path + T::Extension) ? Load<T>(path) : nullptr;
        }
    }

    /// Like `Load`, but throws `ContentError` instead of logging.
    template <class T>
    static Ref<T> Require(const std::string& path) {
        return static_cast<T&>(FetchOrThrow(KindOf<T>(), path));
    }

    /// Every `T` below `folder`, in the order of their paths.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<std::string> paths;
        if constexpr (requires { T::List(folder); }) {
            paths = T::List(folder);
        } else {
            paths = ContentFiles::List(folder, T::Extension);
        }
        std::vector<Ref<T>> assets;
        for (const std::string& path : paths) {
            if (const auto asset = Load<T>(path)) assets.push_back(asset);
        }
        return assets;
    }

    /// How many assets have been loaded so far. It only grows, so a change tells that something is new.
    static std::size_t LoadCount();

    /// The `T`s among the assets loaded from the `first`-th load on, in the order that their loads finished.
    template <class T>
    static std::vector<Ref<T>> LoadedSince(std::size_t first) {
        std::vector<Ref<T>> assets;
        for (Asset* asset : LoadedSince(first)) {
            if (auto* kind = dynamic_cast<T*>(asset)) assets.emplace_back(kind);
        }
        return assets;
    }

private:
    static std::span<Asset* const> LoadedSince(std::size_t first);

    struct Kind {
        const std::type_info& Type;
        std::unique_ptr<Asset> (*Make)();
    };

    template <class T>
    static Kind KindOf() {
        return {typeid(T), []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); }};
    }

    static bool IsKnown(Kind kind, const std::string& path);
    static Asset* Fetch(Kind kind, const std::string& path);
    static Asset& FetchOrThrow(Kind kind, const std::string& path);
};

/// A JSON file, left for the game to parse.
class TextAsset : public Asset {
public:
    static constexpr const char* Extension = ".json";

    const std::string& Text() const { return _text; }

private:
    void Load() override { _text = ContentFiles::Read(Path() + Extension); }

    std::string _text;
};

}  // namespace Engine
