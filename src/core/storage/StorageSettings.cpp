/*
 * Loads the encryption settings on first use, checks them and keeps them for later calls.
 */
#include "core/storage/StorageSettings.h"

#include <stdexcept>

#include "core/storage/JsonAssets.h"
#include "engine/platform/Cipher.h"

namespace Korvane::Tools::Encryption {

const StorageSettings& StorageSettings::Instance() {
    auto& settings = State<std::optional<StorageSettings>>();
    // A failed load leaves this empty, so the next call tries the asset again.
    if (!settings) settings = LoadJsonAsset<StorageSettings>("Settings/Storage");
    if (!settings) throw std::runtime_error("Settings/Storage is missing");
    return *settings;
}

void StorageSettings::DescribeJson(JsonFields<StorageSettings>& fields) {
    fields.Add("Password", &StorageSettings::Password);
    fields.Add("SaltKey", &StorageSettings::SaltKey);
    fields.Add("VIKey", &StorageSettings::VIKey);
    // The sizes count bytes, so a key with non-ASCII characters in UTF-8 reaches the limit with
    // fewer characters.
    fields.Require("a Password, and a SaltKey and a VIKey of 16 characters each", [](const StorageSettings& settings) {
        return !settings.Password.empty() && settings.SaltKey.size() == Cipher::BlockSize &&
               settings.VIKey.size() == Cipher::BlockSize;
    });
}

}  // namespace Korvane::Tools::Encryption
