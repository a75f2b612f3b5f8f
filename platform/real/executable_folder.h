#pragma once
#include <filesystem>
#include <system_error>

namespace platform {

// Where the running program lives, so that what ships beside it (pictures,
// fonts, loaded libraries) is found from the build tree and once installed.
// Empty when the system cannot say.
inline std::filesystem::path executable_dir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

// Whether path lies in folder (or is it), by their names alone.
inline bool is_inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    if (folder.empty() || path.empty()) return false;
    const auto relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace platform
