/*
 * Reads files whole, and replaces them by way of a temporary neighbour that takes the
 * destination's name once its bytes are on disk. A write follows a link to its file, creates the
 * neighbour, fills and flushes it, closes it, renames it, and then flushes the folder. The
 * neighbour's name is also how leftovers are recognised later, so the code that makes it and the
 * code that tests it have to change together.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <random>

#include <fmt/format.h>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view UnfinishedMark = ".unfinished-";
// A mark of 0x2a is padded to 0000002a, so that the length alone can rule a name out.
constexpr std::size_t UnfinishedDigits = 8;

[[noreturn]] void ThrowLastError(const char* action, const fs::path& path) {
    // Kept before the message is built, as allocating memory may change errno.
    const int code = errno;
    throw std::system_error(code, std::generic_category(), std::string(action) + " " + path.string());
}

class Descriptor {
public:
    // The mode 0644 counts only when the flags include O_CREAT. O_CLOEXEC keeps the descriptor
    // from programs that this one starts.
    Descriptor(const fs::path& path, int flags) : _number(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    // A copy would close the same number twice, and by then it might belong to another file.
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

void WriteAll(const Descriptor& file, const fs::path& path, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part: if 4 of 10 bytes are written, the next turn offers the
        // remaining 6. A call interrupted by a signal is repeated.
        const auto written = ::write(file.Number(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            ThrowLastError("cannot write", path);
    }
    // Comes before the rename; otherwise a power cut could leave the new name on disk without its
    // bytes.
    if (::fsync(file.Number()) != 0) ThrowLastError("cannot flush", path);
}

/// A name beside `path` that no other write uses, in this program or another, and the file by that name, made new.
fs::path CreateUnfinished(const fs::path& path, std::optional<Descriptor>& file) {
    static std::atomic<unsigned> count = 0;
    thread_local std::mt19937 random(
        std::random_device{}() ^ static_cast<unsigned>(::getpid()) ^
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    for (;;) {
        const unsigned mark = random() ^ count++;
        fs::path unfinished = path.string() + fmt::format("{}{:0{}x}", UnfinishedMark, mark, UnfinishedDigits);
        // O_EXCL makes opening fail if the name is taken, even by a dangling link. The loop then
        // draws another mark, and any other failure is thrown.
        file.emplace(unfinished, O_WRONLY | O_CREAT | O_EXCL);
        if (file->IsOpen()) return unfinished;
        if (errno != EEXIST) ThrowLastError("cannot create", unfinished);
    }
}

/// Makes a rename durable. Some file systems cannot, and the file is whole either way.
void FlushFolder(const fs::path& folder) {
    if (const Descriptor descriptor(folder, O_RDONLY | O_DIRECTORY); descriptor.IsOpen()) ::fsync(descriptor.Number());
}

/// What a write to `path` replaces: a link to a file is kept, and the file it names is written. A link to anything
/// else, or to nothing, is itself replaced.
fs::path Destination(const fs::path& path) {
    std::error_code error;
    if (!fs::is_symlink(path, error) || !fs::is_regular_file(path, error)) return path;
    // The temporary file is made beside this target, not beside the link, so the rename stays
    // within one folder.
    fs::path target = fs::canonical(path, error);
    return error ? path : target;
}

bool IsUnfinished(const std::string& name) {
    // The last mark counts, should the name itself contain one. For
    // "save.dat.unfinished-0000002a", 28 characters less 8 before the mark and 12 in it leave the
    // 8 digits required.
    const auto mark = name.rfind(UnfinishedMark);
    if (mark == std::string::npos || name.size() - mark - UnfinishedMark.size() != UnfinishedDigits) return false;
    return name.find_first_not_of("0123456789abcdef", mark + UnfinishedMark.size()) == std::string::npos;
}

}  // namespace

std::optional<std::string> Read(const fs::path& path) {
    // Without blocking, so that opening a pipe does not wait for a writer that never comes.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen()) {
        // ENOTDIR means that a folder in the path is really a file, so nothing can exist below it.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        // Opening a socket fails this way, before there is a descriptor to examine.
        if (errno == ENXIO) throw NotAStoredFile(std::make_error_code(std::errc::invalid_argument), path.string());
        ThrowLastError("cannot open", path);
    }
    struct stat status {};
    // Asks about the open descriptor, not the path, so what is examined is what gets read even if
    // the name is given to another file meanwhile.
    if (::fstat(file.Number(), &status) != 0) ThrowLastError("cannot examine", path);
    if (!S_ISREG(status.st_mode))
        throw NotAStoredFile(std::make_error_code(std::errc::invalid_argument), path.string() + " is not a plain file");
    const auto tooLarge = [&] {
        return NotAStoredFile(std::make_error_code(std::errc::file_too_large),
                              fmt::format("{} is larger than {} bytes", path.string(), MostBytes));
    };
    if (static_cast<std::size_t>(status.st_size) > MostBytes) throw tooLarge();

    std::string bytes;
    std::array<char, 16384> block{};
    // Zero marks the end of the file. A failure is -1, which enters the loop and is sorted out
    // there.
    while (const auto count = ::read(file.Number(), block.data(), block.size())) {
        if (count > 0)
            bytes.append(block.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            ThrowLastError("cannot read", path);
        // It may be growing while it is read.
        if (bytes.size() > MostBytes) throw tooLarge();
    }
    return bytes;
}

void WriteAtomically(const fs::path& path, std::string_view bytes) {
    const fs::path destination = Destination(path);
    // A bare name such as "save.dat" has no parent until it is made absolute, and an empty folder
    // could be neither created nor flushed.
    const fs::path folder = fs::absolute(destination).parent_path();
    fs::create_directories(folder);

    std::optional<Descriptor> file;
    const fs::path unfinished = CreateUnfinished(destination, file);
    try {
        WriteAll(*file, unfinished, bytes);
        file.reset();
        fs::rename(unfinished, destination);
    } catch (const std::system_error&) {
        ::unlink(unfinished.c_str());
        // A failed rename arrives here too, since filesystem_error derives from system_error.
        throw;
    }
    FlushFolder(folder);
}

// Removes a link itself, whereas WriteAtomically goes through to the file it names.
void Delete(const fs::path& path) { fs::remove(path); }

void DeleteUnfinishedWrites(const fs::path& folder) {
    std::error_code error;
    // A folder that cannot be opened yields no entries, and a file that cannot be removed is
    // passed over.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && IsUnfinished(entry.path().filename().string()))
            fs::remove(entry.path(), error);
    }
}

}  // namespace Engine::Files
