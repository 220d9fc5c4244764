#pragma once

#include <string>
#include <vector>

namespace Engine {

struct ContentSummary {
    int Templates = 0;
    int DataAssets = 0;
    /// The registered component types that no scene or template has.
    std::vector<std::string> UnusedTypes;
};

/// Loads every scene, template and data asset, logging an error for each that is broken.
ContentSummary LoadAllContent();

}  // namespace Engine
