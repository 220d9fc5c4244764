/*
 * Builds the storage service from the inside out: encrypter, converter, factory, then the
 * serializer it registers.
 */
#include "core/storage/ProvideSerializerCommand.h"

#include "core/services/ServiceLocator.h"
#include "core/storage/AES.h"
#include "core/storage/FileSerializer.h"
#include "core/storage/JsonDotNetConverter.h"
#include "core/storage/StorageSettings.h"

namespace Korvane::Tools::Serialization {

void ProvideSerializerCommand::Execute() {
    // Throws if the settings are missing or incomplete, before any service has been registered.
    auto encrypter = std::make_unique<Encryption::AESEncrypter>(Encryption::StorageSettings::Instance().Password);
    const FileSerializerFactory factory(std::make_shared<JsonDotNetConverter>(std::move(encrypter)));
    Servicer().ProvideService<ISerializer>(factory.Make());
}

}  // namespace Korvane::Tools::Serialization
