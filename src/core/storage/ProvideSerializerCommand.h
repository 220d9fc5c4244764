#pragma once

#include "core/vesklib/ICommand.h"

namespace Korvane::Tools::Serialization {

/// Registers the storage service: encrypted JSON in files.
class ProvideSerializerCommand final : public ICommand {
public:
    void Execute() override;
};

}  // namespace Korvane::Tools::Serialization
