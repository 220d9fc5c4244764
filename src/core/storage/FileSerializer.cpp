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
    if (!fs::exists(file)) return;
    int number = 1;
    while (fs::exists(fmt::format("{}.{}", file, number))) ++number;
    fs::rename(file, fmt::format("{}.{}", file, number));
}

std::optional<std::string> ReadIfReadable(const std::string& file) {
    try {
        return Files::Read(file);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

/// A copy leaves the original in place should the save then fail. A file that cannot even be read can only be moved.
void CopyOrMove(const std::string& file, const std::string& destination) {
    std::optional<std::string> bytes;
    try {
        bytes = Files::Read(file);
    } catch (const std::system_error&) {
        fs::rename(file, destination);
    }
    if (bytes) Files::WriteAtomically(destination, *bytes);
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

void FileSerializer::KeepIfDamaged(const std::string& file) {
    const auto problem = _problemByFile.find(file);
    if (problem == _problemByFile.end()) return;

    const auto& [source, reason] = problem->second;
    const std::string kept = file + ".damaged";
    if (source == file) {
        MakeRoomFor(kept);
        CopyOrMove(file, kept);
        Log::Warning("{} could not be loaded ({}); it is kept as {}", file, reason, kept);
    } else if (const auto bytes = ReadIfReadable(source)) {
        // An earlier build's copy is not written over, but it is kept with the records, where it will be looked for.
        MakeRoomFor(kept);
        Files::WriteAtomically(kept, *bytes);
        Log::Warning("{} could not be loaded ({}); a copy is kept as {}", source, reason, kept);
    } else {
        Log::Warning("{} could not be loaded ({}); it is left where it lies", source, reason);
    }
    _problemByFile.erase(problem);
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
