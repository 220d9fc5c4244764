#pragma once

namespace Korvane::Core::Services {

/// Installs the services of one game mode, in place of the other mode's.
class ServiceProvider {
public:
    virtual ~ServiceProvider() = default;
    virtual void Provide() = 0;
};

}  // namespace Korvane::Core::Services
