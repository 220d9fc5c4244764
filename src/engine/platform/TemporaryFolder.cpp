/*
 * Creates a uniquely named folder under the system's temporary directory and removes it on
 * destruction.
 */
#include "engine/platform/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "engine/platform/Application.h"

namespace Engine {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / (Application::Name() + "-XXXXXX");
    // mkdtemp writes the final name into pattern itself.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Engine
