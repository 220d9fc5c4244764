#pragma once

#include <map>

#include "core/storage/SerializerFactory.h"

namespace Korvane::Tools::Serialization {

/// Keeps each record in a file of its own. A file that failed to load is never simply lost: before it is replaced or
/// deleted, its bytes are kept under its name plus ".damaged".
class FileSerializer final : public ISerializer {
public:
    FileSerializer(std::shared_ptr<const IConverter> converter, std::string path, std::string extension);

    std::string MakePath(std::string_view recordName) const;
    void Delete(std::string_view recordName) override;

private:
    void Read(const std::string& recordName, const Consumer& consume) override;
    void Write(const std::string& recordName, const JsonDocument& document) override;
    void KeepIfDamaged(const std::string& file);

    std::shared_ptr<const IConverter> _converter;
    std::string _path;
    std::string _extension;
    std::map<std::string, std::string> _problemByFile;
};

class FileSerializerFactory final : public SerializerFactory {
public:
    using SerializerFactory::SerializerFactory;

    static constexpr std::string_view Extension = ".dat";

    /// What every record's path begins with. The backslashes are plain text: where they do not separate folders, the
    /// files lie beside the data folder and carry its name. Existing saves are found there, so this must not change.
    static std::string FilePath();

    std::unique_ptr<ISerializer> Make() const override;
};

}  // namespace Korvane::Tools::Serialization
