/*
 * Loads data assets by the type their file names. RequireAny goes from the file to the type, while
 * Load goes from the object's type to the file and demands that the two agree.
 */
#include "engine/content/DataAsset.h"

#include "engine/content/TypeRegistry.h"

namespace Engine {

Ref<Asset> DataAsset::RequireAny(const std::string& path) {
    const Node file = ContentFiles::Yaml(path + Extension);
    const DataType* type = file.Entries().empty() ? nullptr : TypeRegistry::Current().FindData(file.Entries()[0].first);
    if (!type) file.Fail("expected a registered type of data asset");
    return type->Require(path);
}

void DataAsset::Load() {
    const std::string name = TypeName(typeid(*this));
    const DataType* type = TypeRegistry::Current().FindData(name);
    if (!type) throw ContentError(name + " is not a registered type of data asset");

    const Node file = ContentFiles::Yaml(Path() + Extension);
    if (file.Entries().size() != 1 || file.Entries()[0].first != name) file.Fail("expected one " + name);
    // Fields that the file leaves out keep the values they had before loading.
    type->Members().Read(file[name], WholeOf(*this), Reader());
}

}  // namespace Engine
