#include "core/storage/FileSerializer.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/events/SignalProvider.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace Korvane::Tools::Serialization {
namespace {

namespace fs = std::filesystem;

SaveProblem ProblemOf(const std::exception& error) {
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    if (!system) return SaveProblem::Other;
    const std::error_condition code = system->code().default_error_condition();
    using enum std::errc;
    if (code == file_too_large || code == no_space_on_device ||
        code == std::error_condition(EDQUOT, std::generic_category()))
        return SaveProblem::DiskFull;
    if (code == read_only_file_system || code == permission_denied || code == operation_not_permitted)
        return SaveProblem::ReadOnly;
    return SaveProblem::Other;
}

/// Moves an earlier file of this name to the first free name with a number after it.
void MakeRoomFor(const std::string& file) {
    const auto exists = [](const std::string& name) { return fs::exists(fs::symlink_status(name)); };
    if (!exists(file)) return;
    int number = 1;
    while (exists(fmt::format("{}.{}", file, number))) ++number;
    fs::rename(file, fmt::format("{}.{}", file, number));
}

std::optional<std::string> ReadIfReadable(const std::string& file) {
    try {
        return Files::Read(file);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

/// An earlier copy of these bytes, set aside as `kept` or under that name with a number, if there is one.
std::optional<std::string> KeptAlready(const std::string& kept, const std::string& bytes) {
    for (int number = 0;; ++number) {
        const std::string name = number == 0 ? kept : fmt::format("{}.{}", kept, number);
        std::error_code error;
        if (!fs::exists(fs::symlink_status(name, error))) return std::nullopt;
        if (ReadIfReadable(name) == bytes) return name;
    }
}

/// Keeps the bytes of `file` as `kept`, unless they are kept already, and gives where they are. A copy leaves the
/// original in place until the next save replaces it. A file that cannot even be read, or is not a plain file at all,
/// can only be moved: the game must not wait on it or fill its memory with it.
std::optional<std::string> CopyOrMove(const std::string& file, const std::string& kept) {
    std::optional<std::string> bytes;
    try {
        bytes = Files::Read(file);
    } catch (const std::system_error&) {
        MakeRoomFor(kept);
        fs::rename(file, kept);
        return kept;
    }
    if (!bytes) return std::nullopt;
    if (auto earlier = KeptAlready(kept, *bytes)) return *earlier;
    MakeRoomFor(kept);
    Files::WriteAtomically(kept, *bytes);
    return kept;
}

}  // namespace

FileSerializer::FileSerializer(std::shared_ptr<const IConverter> converter, std::string path, std::string extension,
                               std::string legacyPath)
    : _converter(std::move(converter)),
      _path(std::move(path)),
      _extension(std::move(extension)),
      _legacyPath(std::move(legacyPath)) {}

std::string FileSerializer::MakePath(std::string_view recordName) const {
    return _path + std::string(recordName) + _extension;
}

void FileSerializer::Read(const std::string& recordName, const Consumer& consume) {
    const std::string file = MakePath(recordName);
    _problemByFile.erase(file);
    std::string source = file;
    try {
        source = AdoptLegacy(recordName, file);
        const auto text = Files::Read(source);
        if (text && !text->empty()) consume(_converter->Parse(*text));
    } catch (const std::exception& error) {
        _problemByFile[file] = {source, error.what()};
        // At once, so that the player learns where it is, and so that a pipe or a device is out of the way.
        std::optional<std::string> kept;
        try {
            kept = KeepIfDamaged(file);
        } catch (const std::exception& keeping) {
            Log::Warning("{} could not be set aside: {}", source, keeping.what());
        }
        SignalProvider::OnRecordDamagedSignal().Dispatch(recordName, kept.value_or(source), kept.has_value());
    }
}

void FileSerializer::Write(const std::string& recordName, const JsonDocument& document) {
    const std::string file = MakePath(recordName);
    try {
        KeepIfDamaged(file);
        Files::WriteAtomically(file, _converter->Format(document));
    } catch (const std::exception& error) {
        Log::Error("Could not save \"{}\": {}", recordName, error.what());
        SignalProvider::OnSaveFailedSignal().Dispatch(ProblemOf(error));
    }
}

void FileSerializer::Delete(std::string_view recordName) {
    const std::string file = MakePath(recordName);
    try {
        KeepIfDamaged(file);
        Files::Delete(file);
        // Else the next read would adopt an earlier build's copy, and the record would come back.
        if (!_legacyPath.empty()) Files::Delete(_legacyPath + std::string(recordName) + _extension);
    } catch (const std::exception& error) {
        Log::Error("Could not delete \"{}\": {}", recordName, error.what());
    }
}

std::optional<std::filesystem::file_time_type> FileSerializer::SavedAt(std::string_view recordName) const {
    std::error_code error;
    const auto time = fs::last_write_time(MakePath(recordName), error);
    return error ? std::nullopt : std::optional(time);
}

std::optional<std::string> FileSerializer::WriteAside(const std::string& recordName, const std::string& label,
                                                      const JsonDocument& document) {
    const std::string kept = MakePath(recordName) + "." + label;
    try {
        MakeRoomFor(kept);
        Files::WriteAtomically(kept, _converter->Format(document));
        return kept;
    } catch (const std::exception& error) {
        Log::Error("Could not keep a version of \"{}\" as {}: {}", recordName, kept, error.what());
        return std::nullopt;
    }
}

std::optional<std::string> FileSerializer::KeepIfDamaged(const std::string& file) {
    const auto problem = _problemByFile.find(file);
    if (problem == _problemByFile.end()) return std::nullopt;

    const auto& [source, reason] = problem->second;
    std::optional<std::string> kept = file + ".damaged";
    if (source == file) {
        kept = CopyOrMove(file, *kept);
        if (kept) Log::Warning("{} could not be loaded ({}); it is kept as {}", file, reason, *kept);
    } else if (const auto bytes = ReadIfReadable(source)) {
        // An earlier build's copy is not written over, but it is kept with the records, where it will be looked for.
        if (const auto earlier = KeptAlready(*kept, *bytes)) {
            kept = earlier;
        } else {
            MakeRoomFor(*kept);
            Files::WriteAtomically(*kept, *bytes);
        }
        Log::Warning("{} could not be loaded ({}); a copy is kept as {}", source, reason, *kept);
    } else {
        Log::Warning("{} could not be loaded ({}); it is left where it lies", source, reason);
        kept.reset();
    }
    _problemByFile.erase(problem);
    return kept;
}

std::string FileSerializer::AdoptLegacy(std::string_view recordName, const std::string& file) const {
    if (_legacyPath.empty() || fs::exists(file)) return file;
    std::string legacy = _legacyPath + std::string(recordName) + _extension;
    if (!fs::exists(legacy)) return file;
    std::error_code error;
    fs::rename(legacy, file, error);
    if (!error) {
        Log::Info("Moved {} to {}", legacy, file);
        return file;
    }
    // Reading it where it is keeps the progress; the next save writes the new file.
    Log::Warning("Could not move {} to {}: {}", legacy, file, error.message());
    return legacy;
}

std::string FileSerializerFactory::FilePath() { return (Application::DataFolder() / "").string(); }

std::string FileSerializerFactory::LegacyFilePath() { return Application::DataFolder().string() + R"(\..\\)"; }

std::unique_ptr<ISerializer> FileSerializerFactory::Make() const {
    return std::make_unique<FileSerializer>(Converter, FilePath(), std::string(Extension), LegacyFilePath());
}

}  // namespace Korvane::Tools::Serialization
