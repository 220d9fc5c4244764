#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/json/Json.h"

namespace Korvane::Tools::Encryption {

/// What the records are encrypted with. Existing saves can only be read while all three stay as they are.
struct StorageSettings {
    /// From "Settings/Storage"; throws if that is missing or incomplete.
    static const StorageSettings& Instance();

    static void DescribeJson(JsonFields<StorageSettings>& fields);

    std::string Password;
    std::string SaltKey;
    std::string VIKey;
};

}  // namespace Korvane::Tools::Encryption
