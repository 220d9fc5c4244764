#pragma once

#include <map>

#include "core/storage/SerializerFactory.h"

namespace Korvane::Tools::Serialization {

/// Keeps each record in a file of its own. A file that failed to load is never simply lost: as soon as it is met, its
/// bytes are kept under its name plus ".damaged", and the player is told where. Should that fail, it is tried again
/// before the file is replaced or deleted.
class FileSerializer final : public ISerializer {
public:
    /// A record found only under `legacyPath` (where an earlier build kept it) is moved to `path` when first read.
    FileSerializer(std::shared_ptr<const IConverter> converter, std::string path, std::string extension,
                   std::string legacyPath = {});

    std::string MakePath(std::string_view recordName) const;
    void Delete(std::string_view recordName) override;
    std::optional<std::filesystem::file_time_type> SavedAt(std::string_view recordName) const override;

private:
    /// Why a record's file could not be loaded, and which file that was: its own, or an earlier build's copy that
    /// could not be moved in and was read where it lies.
    struct Problem {
        std::string Source;
        std::string Reason;
    };

    void Read(const std::string& recordName, const Consumer& consume) override;
    void Write(const std::string& recordName, const JsonDocument& document) override;
    std::optional<std::string> WriteAside(const std::string& recordName, const std::string& label,
                                          const JsonDocument& document) override;
    /// Sets the file's damaged bytes aside, if it failed to load and they are not yet kept. Gives where they are kept.
    std::optional<std::string> KeepIfDamaged(const std::string& file);
    /// The file to read the record from: `file`, after moving an earlier build's copy there if it is the only one.
    std::string AdoptLegacy(std::string_view recordName, const std::string& file) const;

    std::shared_ptr<const IConverter> _converter;
    std::string _path;
    std::string _extension;
    std::string _legacyPath;
    std::map<std::string, Problem> _problemByFile;
};

class FileSerializerFactory final : public SerializerFactory {
public:
    using SerializerFactory::SerializerFactory;

    static constexpr std::string_view Extension = ".dat";

    /// What every record's path begins with: the data folder, so that the records live with the rest of the player's
    /// data, in the folder that `--data-dir` names.
    static std::string FilePath();

    /// Where builds before this one kept the records: the data folder's path followed by the plain text "\..\\".
    /// Where backslashes do not separate folders, that named files beside the data folder. They are moved in when read.
    static std::string LegacyFilePath();

    std::unique_ptr<ISerializer> Make() const override;
};

}  // namespace Korvane::Tools::Serialization
