#pragma once

#include <memory>

#include "core/storage/IConverter.h"
#include "core/storage/ISerializer.h"

namespace Korvane::Tools::Serialization {

class ISerializerFactory {
public:
    virtual ~ISerializerFactory() = default;
    virtual std::unique_ptr<ISerializer> Make() const = 0;
};

/// Makes one kind of storage back end over a converter.
class SerializerFactory : public ISerializerFactory {
public:
    explicit SerializerFactory(std::shared_ptr<const IConverter> converter) : Converter(std::move(converter)) {}

protected:
    std::shared_ptr<const IConverter> Converter;
};

}  // namespace Korvane::Tools::Serialization
