#pragma once

#include <sys/resource.h>

#include <csignal>

namespace Korvane {

/// While it lives, no file of this process can grow past 100 bytes, as on a disk that is full; writes past that fail
/// instead of ending the process.
class FullDisk {
public:
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_normal);
        const rlimit tight{100, _normal.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_normal);
        std::signal(SIGXFSZ, _handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _normal{};
    void (*_handler)(int) = nullptr;
};

}  // namespace Korvane
