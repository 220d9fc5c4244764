#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/json/Json.h"

namespace Korvane::Tools::Serialization {

/// Why a record could not be written, as far as the player can do something about it. `Cloud`: the local record is
/// written, but not the cloud's copy.
enum class SaveProblem { DiskFull, ReadOnly, Other, Cloud };

/// The storage service: whole records, by name. No operation throws.
class ISerializer {
public:
    virtual ~ISerializer() = default;

    /// Nothing if the record is missing, empty or damaged.
    template <class T>
    std::optional<T> Load(std::string_view recordName) {
        std::optional<T> record;
        Read(std::string(recordName), [&](const JsonDocument& document) { record.emplace(FromJson<T>(document)); });
        return record;
    }

    /// A failure is logged, and leaves the stored record as it was.
    template <class T>
    void Save(std::string_view recordName, const T& obj) {
        Write(std::string(recordName), ToJson(obj));
    }

    virtual void Delete(std::string_view recordName) = 0;

    /// When the record was last saved: nothing if it never was, or if this store cannot tell.
    virtual std::optional<std::filesystem::file_time_type> SavedAt(std::string_view /*recordName*/) const {
        return std::nullopt;
    }

    /// Keeps another version of the record beside it, named after the record and `label`, over nothing kept before.
    /// Gives where it is kept; nothing, and a logged error, if it could not be written.
    template <class T>
    std::optional<std::string> SaveAside(std::string_view recordName, std::string_view label, const T& obj) {
        return WriteAside(std::string(recordName), std::string(label), ToJson(obj));
    }

protected:
    /// Takes a stored record; throws if it cannot be used.
    using Consumer = std::function<void(const JsonDocument&)>;

    virtual void Read(const std::string& recordName, const Consumer& consume) = 0;
    virtual void Write(const std::string& recordName, const JsonDocument& document) = 0;
    /// A store that cannot keep a second version says so.
    virtual std::optional<std::string> WriteAside(const std::string& recordName, const std::string& label,
                                                  const JsonDocument& /*document*/) {
        Log::Error("Could not keep a version of \"{}\" as {}: this store keeps one", recordName, label);
        return std::nullopt;
    }
};

}  // namespace Korvane::Tools::Serialization

namespace Korvane {
using Tools::Serialization::ISerializer;
using Tools::Serialization::SaveProblem;
}  // namespace Korvane
