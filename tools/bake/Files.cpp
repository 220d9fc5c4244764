/*
 * Reads and writes whole files as raw bytes. A write fills a scratch file beside its target and
 * then renames it over the target.
 */
#include "Files.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace Bake {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The process id keeps processes apart and the serial keeps threads apart: `a.entry` may become
// `a.entry.70-0`.
std::filesystem::path ScratchName(const std::filesystem::path& path) {
    static std::atomic<int> serial;
    return path.string() + '.' + std::to_string(getpid()) + '-' + std::to_string(serial++);
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    const auto scratch = ScratchName(path);
    std::ofstream out(scratch, std::ios::binary);
    out << bytes;
    // Closing flushes, so a late write error shows before the rename.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
    std::filesystem::rename(scratch, path);
}

}  // namespace Bake
