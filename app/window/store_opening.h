#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/log.h"
#include "platform/real/sqlite_store.h"
#include "platform/result.h"

namespace durnhollow {

// Opens the saved game, and when it is damaged or no saved game at all,
// offers the newest sound backup in its place: the damaged file is moved
// aside, never deleted. Any other refusal (a lock held by another game, a
// full disk, a permission, a newer version) stays a refusal.
class store_opening {
public:
    // Shown the problem and the offer ("Restore the game of 24 December,
    // 21:00"): true to restore, false to quit.
    using ask_function = std::function<bool(const std::string& problem, const std::string& offer)>;

    struct opened {
        std::unique_ptr<platform::sqlite_store> store;
        platform::result outcome;
        // The player chose to quit rather than restore: nothing more to say.
        bool declined = false;
        // Where the damaged file went, when a backup took its place.
        std::filesystem::path moved_aside;
    };

    // A null ask restores without asking (--restore-latest).
    static opened open(const std::filesystem::path& file, const std::filesystem::path& backups,
                       std::int64_t unix_seconds, platform::log* notes, const ask_function& ask);
};

}  // namespace durnhollow
