#pragma once

#include "core/services/ServiceProvider.h"

namespace Korvane::Core::Services {

/// Run by the campaign lobby when it opens.
class CampaignServiceProvider final : public ServiceProvider {
public:
    void Provide() override;
};

/// Run by the arena lobby when it opens. What it loads stays registered, and is reused on the next visit.
class ArenaServiceProvider final : public ServiceProvider {
public:
    void Provide() override;
};

}  // namespace Korvane::Core::Services
