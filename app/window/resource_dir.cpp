/*
 * Picks the folder that pictures and fonts are read from, and records the folders tried. A value
 * in the environment wins outright; otherwise the build's folder, the one placed relative to the
 * executable and the installed one are tested in that order, and the first with a pictures folder
 * is taken. If none has one, path stays empty and font() returns the system's file.
 */
#include "app/window/resource_dir.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "platform/real/executable_folder.h"

#ifndef DURNHOLLOW_BUILD_TREE
#define DURNHOLLOW_BUILD_TREE ""
#endif
#ifndef DURNHOLLOW_BUILD_RESOURCE_DIR
#define DURNHOLLOW_BUILD_RESOURCE_DIR ""
#endif
#ifndef DURNHOLLOW_INSTALL_RESOURCE_DIR
#define DURNHOLLOW_INSTALL_RESOURCE_DIR ""
#endif

namespace durnhollow {

resource_dir resource_dir::find() {
    return find(std::getenv("DURNHOLLOW_RESOURCES"),
                {DURNHOLLOW_BUILD_TREE, DURNHOLLOW_BUILD_RESOURCE_DIR, DURNHOLLOW_INSTALL_RESOURCE_DIR},
                platform::executable_dir());
}

resource_dir resource_dir::find(const char* environment_value, const places& known,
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
    if (!known.built.empty() && platform::is_inside(exe_dir, known.build_tree)) candidates.push_back(known.built);
    // An executable in /usr/bin gives /usr/share/durnhollow.
    if (!exe_dir.empty()) candidates.push_back(exe_dir.parent_path() / "share" / "durnhollow");
    if (!known.installed.empty() &&
        std::find(candidates.begin(), candidates.end(), known.installed) == candidates.end())
        candidates.push_back(known.installed);
    for (const auto& candidate : candidates) {
        found.tried.push_back(candidate);
        // With an error code, a folder that cannot be examined is passed over instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_directory(candidate / "pictures", ec)) {
            found.path = candidate;
            return found;
        }
    }
    return found;
}

std::filesystem::path resource_dir::font(const std::filesystem::path& system_file) const {
    if (path.empty()) return system_file;
    std::error_code ec;
    // Only the file name is kept, so fonts lie flat in this folder whatever the system's layout.
    const auto own = path / "fonts" / system_file.filename();
    return std::filesystem::exists(own, ec) ? own : system_file;
}

}  // namespace durnhollow
