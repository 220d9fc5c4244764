/*
 * Loads the content and sums up what was found. LoadAllContent goes through the templates first,
 * noting the types of their components, then the data assets, and finally lists the registered
 * types it did not meet. LoadDataAsset catches each failure itself, which then adds 0 to the
 * count.
 */
#include "engine/content/ContentCheck.h"

#include <set>

#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/platform/Log.h"

namespace Engine {
namespace {

bool LoadDataAsset(const std::string& path) {
    // A broken asset is reported and the check goes on to the next, in every build.
    try {
        const Node file = ContentFiles::Yaml(path + DataAsset::Extension);
        const DataType* type =
            file.Entries().empty() ? nullptr : TypeRegistry::Current().FindData(file.Entries()[0].first);
        if (!type) file.Fail("expected the name of a type of data asset");
        return bool(type->Load(path));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

}  // namespace

ContentSummary LoadAllContent() {
    const TypeRegistry& types = TypeRegistry::Current();
    ContentSummary summary;

    std::set<const ComponentType*> used;
    for (const auto& loaded : Assets::LoadAll<Template>("")) {
        ++summary.Templates;
        // Inactive objects are included, or a type found only on them would be listed as unused.
        for (const auto& component : loaded->Root().GetAllInChildren<Component>(Search::IncludeInactive)) {
            used.insert(types.TypeOf(*component));
        }
    }
    for (const std::string& path : ContentFiles::List("", DataAsset::Extension))
        summary.DataAssets += LoadDataAsset(path);
    for (const auto& [name, type] : types.ComponentTypes()) {
        // Types are compared by address, so `type` must stay a reference into the registry; a copy
        // would never be found.
        if (!used.contains(&type)) summary.UnusedTypes.push_back(name);
    }
    return summary;
}

}  // namespace Engine
