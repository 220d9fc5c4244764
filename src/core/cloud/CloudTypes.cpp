/*
 * Registers the three cloud components with the type registry, in one call that names them as
 * template arguments.
 */
#include "core/cloud/GooAuthentification.h"
#include "core/cloud/GooCloudSaveManager.h"
#include "core/cloud/GooInApReview.h"
#include "engine/content/TypeRegistry.h"

namespace Korvane {

void RegisterCloudTypes(TypeRegistry& types) {
    types.Add<Google::GooAuthentification, Google::GooCloudSaveManager, Google::GooInApReview>();
}

}  // namespace Korvane
