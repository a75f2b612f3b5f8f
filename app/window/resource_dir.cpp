#include "app/window/resource_dir.h"

#include <cstdlib>
#include <system_error>

#ifndef DURNHOLLOW_BUILD_RESOURCE_DIR
#define DURNHOLLOW_BUILD_RESOURCE_DIR ""
#endif

namespace durnhollow {
namespace {

std::filesystem::path executable_dir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

resource_dir resource_dir::find() {
    return find(std::getenv("DURNHOLLOW_RESOURCES"), DURNHOLLOW_BUILD_RESOURCE_DIR, executable_dir());
}

resource_dir resource_dir::find(const char* environment_value, const std::filesystem::path& built_with,
                                const std::filesystem::path& exe_dir) {
    resource_dir found;
    // An explicit choice is taken as it is, even if it turns out empty: the
    // missing pictures are then reported one by one.
    if (environment_value != nullptr && *environment_value != '\0') {
        found.path = environment_value;
        found.tried.push_back(found.path);
        return found;
    }
    std::vector<std::filesystem::path> candidates;
    if (!built_with.empty()) candidates.push_back(built_with);
    if (!exe_dir.empty()) {
        candidates.push_back(exe_dir / "resources");
        candidates.push_back(exe_dir.parent_path() / "share" / "durnhollow" / "resources");
    }
    for (const auto& candidate : candidates) {
        found.tried.push_back(candidate);
        std::error_code ec;
        if (std::filesystem::is_directory(candidate / "pictures", ec)) {
            found.path = candidate;
            return found;
        }
    }
    return found;
}

}  // namespace durnhollow
