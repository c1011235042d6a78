/*
 * Ties a uniquely named folder on disk to the lifetime of one object.
 */
#include "app/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

TempFolder::TempFolder(const std::string& prefix) {
    std::string name = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp overwrites the X's in place, so it needs a writable string.
    if (!::mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder " + name);
    path_ = name;
}

TempFolder::~TempFolder() {
    // A moved-from holder has an empty path and nothing to remove.
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}
