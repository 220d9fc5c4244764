#pragma once

#include "engine/content/Assets.h"

namespace Engine {

/// Authored values that belong to no object. A subclass has a `Describe` and is registered like a component; its
/// file, <path>.data.yaml, holds the type's name with the fields below it.
class DataAsset : public Asset {
public:
    static constexpr const char* Extension = ".data.yaml";

    /// Loads the asset as whichever type its file names, which is how a field of an abstract type is filled.
    static Ref<Asset> RequireAny(const std::string& path);

protected:
    void Load() override;
};

}  // namespace Engine
