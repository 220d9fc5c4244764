#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/json/Json.h"

namespace Korvane::Tools::Serialization {

/// Why a record could not be written, as far as the player can do something about it.
enum class SaveProblem { DiskFull, ReadOnly, Other };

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

protected:
    /// Takes a stored record; throws if it cannot be used.
    using Consumer = std::function<void(const JsonDocument&)>;

    virtual void Read(const std::string& recordName, const Consumer& consume) = 0;
    virtual void Write(const std::string& recordName, const JsonDocument& document) = 0;
};

}  // namespace Korvane::Tools::Serialization

namespace Korvane {
using Tools::Serialization::ISerializer;
using Tools::Serialization::SaveProblem;
}  // namespace Korvane
