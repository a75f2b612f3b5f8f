#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace durnhollow {

// Finds the game's resources folder (pictures/, sounds/). In order:
// $DURNHOLLOW_RESOURCES, the build tree's folder this program was built
// with, then installed layouts next to the executable.
struct resource_dir {
    std::filesystem::path path;                // empty when none was found
    std::vector<std::filesystem::path> tried;  // for the message when none was

    static resource_dir find();
    // Same search with explicit inputs, for tests.
    static resource_dir find(const char* environment_value, const std::filesystem::path& built_with,
                             const std::filesystem::path& executable_dir);
};

}  // namespace durnhollow
