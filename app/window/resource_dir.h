#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace durnhollow {

// Finds the game's resources folder (pictures/, sounds/, fonts/). In order:
// $DURNHOLLOW_RESOURCES; the build tree's folder, only for a program run from
// that build tree; share/durnhollow beside the program's bin/ (wherever the
// package was unpacked); the install prefix's share/durnhollow. An installed
// game so never reads the build folder it was made in.
struct resource_dir {
    // Where this program was built and where it installs to.
    struct places {
        std::filesystem::path build_tree;  // the build folder
        std::filesystem::path built;       // the resources folder in it
        std::filesystem::path installed;   // PREFIX/share/durnhollow
    };

    std::filesystem::path path;                // empty when none was found
    std::vector<std::filesystem::path> tried;  // for the message when none was

    static resource_dir find();
    // Same search with explicit inputs, for tests.
    static resource_dir find(const char* environment_value, const places& known,
                             const std::filesystem::path& executable_dir);

    // The game's copy of a font under fonts/ (in an installed game, a link to
    // the system's), else the system's file itself.
    std::filesystem::path font(const std::filesystem::path& system_file) const;
};

}  // namespace durnhollow
