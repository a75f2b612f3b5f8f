#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/result.h"

namespace platform {

// A saved game that is damaged or no saved game at all, put right from the
// newest sound backup: the file is moved aside (never deleted) and a copy of
// the backup takes its place. The game then catches up from the backup's own
// stored minute, as after any time away.
class store_recovery {
public:
    struct offer {
        std::filesystem::path backup;
        std::int64_t unix_seconds = 0;
    };

    // The newest backup in folder that passes its check; nullopt when none
    // does. Each newer one that fails it is added to refused: its file and
    // the check it failed.
    static std::optional<offer> newest_sound(const std::filesystem::path& folder, std::vector<std::string>& refused);

    // "Restore the game of 24 December, 21:00", in the player's local time.
    static std::string caption(std::int64_t unix_seconds);

    // Moves the store (and the files beside it) aside to
    // "durnhollow.db.damaged-20261225-210012", then puts the backup in its
    // place. moved_to names where the damaged file went.
    static result restore(const std::filesystem::path& store_file, const std::filesystem::path& backup,
                          std::int64_t unix_seconds, std::filesystem::path& moved_to);
};

}  // namespace platform
