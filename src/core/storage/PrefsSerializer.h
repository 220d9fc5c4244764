/*
 * Puts the preferences behind the storage interface, with a factory to build it. Callers reach the
 * private overrides through the base class's Load, Save and SaveAside templates. SavedAt keeps its
 * base answer, so save times are unknown here.
 */
#pragma once

#include "core/storage/SerializerFactory.h"

namespace Korvane::Tools::Serialization {

/// The alternative back end: each record is one value of the engine's preferences.
class PrefsSerializer final : public ISerializer {
public:
    explicit PrefsSerializer(std::shared_ptr<const IConverter> converter) : _converter(std::move(converter)) {}

    void Delete(std::string_view recordName) override;

private:
    void Read(const std::string& recordName, const Consumer& consume) override;
    void Write(const std::string& recordName, const JsonDocument& document) override;
    std::optional<std::string> WriteAside(const std::string& recordName, const std::string& label,
                                          const JsonDocument& document) override;

    // Shared with the factory, and so with every serializer that factory makes.
    std::shared_ptr<const IConverter> _converter;
};

class PrefsSerializerFactory final : public SerializerFactory {
public:
    using SerializerFactory::SerializerFactory;

    std::unique_ptr<ISerializer> Make() const override { return std::make_unique<PrefsSerializer>(Converter); }
};

}  // namespace Korvane::Tools::Serialization
