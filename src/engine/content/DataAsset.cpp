#include "engine/content/DataAsset.h"

#include "engine/content/TypeRegistry.h"

namespace Engine {

void DataAsset::Load() {
    const std::string name = TypeName(typeid(*this));
    const DataType* type = TypeRegistry::Current().FindData(name);
    if (!type) throw ContentError(name + " is not a registered type of data asset");

    const Node file = ContentFiles::Yaml(Path() + Extension);
    if (file.Entries().size() != 1 || file.Entries()[0].first != name) file.Fail("expected one " + name);
    type->Members().Read(file[name], WholeOf(*this), Reader());
}

}  // namespace Engine
