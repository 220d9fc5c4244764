#pragma once

#include <filesystem>

#include "core/storage/AES.h"
#include "core/storage/JsonDotNetConverter.h"
#include "core/storage/StorageSettings.h"
#include "engine/platform/Files.h"

/// JSON at any path, plain or under the records' cipher. The records themselves go through the storage service.
namespace Korvane::Utils {

/// T's default value if anything fails.
template <class T>
T Load(const std::filesystem::path& path, bool decrypt) {
    using namespace Tools::Encryption;
    try {
        const std::string text = Files::Read(path).value();
        return JsonDotNetConverter::To<T>(decrypt ? AES::Decrypt(text, StorageSettings::Instance().Password) : text);
    } catch (const std::exception&) {
        return T{};
    }
}

template <class T>
void Save(const std::filesystem::path& path, const T& obj, bool encrypt) {
    using namespace Tools::Encryption;
    const std::string text = JsonDotNetConverter::From(obj);
    Files::WriteAtomically(path, encrypt ? AES::Encrypt(text, StorageSettings::Instance().Password) : text);
}

}  // namespace Korvane::Utils
