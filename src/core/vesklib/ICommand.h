#pragma once

namespace Korvane::VeskLib::Commands {

/// One step of a longer job, such as start-up or handing out a reward.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
};

}  // namespace Korvane::VeskLib::Commands

namespace Korvane {
using VeskLib::Commands::ICommand;
}
