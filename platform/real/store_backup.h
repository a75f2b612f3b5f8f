#pragma once
#include <filesystem>

#include "platform/result.h"

namespace platform {

// One copy of the saved game, made while the game plays: SQLite's online
// backup on a connection of its own (so any thread may make it), checked
// whole before it takes its name.
class store_backup {
public:
    // Copies the store at source to target, through a partial file that is
    // renamed into place only once the copy passes its integrity check. A
    // copy that fails leaves nothing behind.
    static result make(const std::filesystem::path& source, const std::filesystem::path& target);

    // Whether file is a sound saved game: ours, of a version this game reads,
    // and passing the full integrity check. Reads only.
    static result check(const std::filesystem::path& file);
};

}  // namespace platform
