#include "engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <system_error>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowLastError(const char* action, const fs::path& path) {
    const int code = errno;
    throw std::system_error(code, std::generic_category(), std::string(action) + " " + path.string());
}

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : _number(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) ::close(_number);
    }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

void WriteAndFlush(const fs::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) ThrowLastError("cannot create", path);
    while (!bytes.empty()) {
        const auto written = ::write(file.Number(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            ThrowLastError("cannot write", path);
    }
    if (::fsync(file.Number()) != 0) ThrowLastError("cannot flush", path);
}

/// Makes a rename durable. Some file systems cannot, and the file is whole either way.
void FlushFolder(const fs::path& folder) {
    if (const Descriptor descriptor(folder, O_RDONLY | O_DIRECTORY); descriptor.IsOpen()) ::fsync(descriptor.Number());
}

}  // namespace

std::optional<std::string> Read(const fs::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen()) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        ThrowLastError("cannot open", path);
    }
    std::string bytes;
    std::array<char, 16384> block{};
    while (const auto count = ::read(file.Number(), block.data(), block.size())) {
        if (count > 0)
            bytes.append(block.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            ThrowLastError("cannot read", path);
    }
    return bytes;
}

void WriteAtomically(const fs::path& path, std::string_view bytes) {
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);

    const fs::path temporary = path.string() + ".tmp";
    try {
        WriteAndFlush(temporary, bytes);
        fs::rename(temporary, path);
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    FlushFolder(folder);
}

void Delete(const fs::path& path) { fs::remove(path); }

}  // namespace Engine::Files
