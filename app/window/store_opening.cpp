#include "app/window/store_opening.h"

#include <iostream>
#include <vector>

#include "platform/real/store_recovery.h"

namespace durnhollow {

namespace {

void note(platform::log* to, const std::string& line) {
    if (to != nullptr)
        to->warning(line);
    else
        std::cerr << "durnhollow: " << line << '\n';
}

}  // namespace

store_opening::opened store_opening::open(const std::filesystem::path& file, const std::filesystem::path& backups,
                                          std::int64_t unix_seconds, platform::log* notes, const ask_function& ask) {
    opened out;
    bool recoverable = false;
    out.store = platform::sqlite_store::open(file, out.outcome, notes, &recoverable);
    if (out.store || !recoverable) return out;

    // The store says it left the file untouched; a restore is about to move it.
    std::string problem = out.outcome.error;
    constexpr std::string_view untouched = "; the file was left untouched";
    if (problem.ends_with(untouched)) problem.resize(problem.size() - untouched.size());
    // The operator hears why each backup was refused, once: when none is
    // sound, or as the one offered is restored. Not at a refused offer: the
    // window's start opens the game a first time away from the player,
    // answering no, and asks them in a second opening.
    std::vector<std::string> refused;
    const auto offer = platform::store_recovery::newest_sound(backups, refused);
    const auto tell_refused = [&] {
        for (const std::string& why : refused) note(notes, "A backup was refused: " + why);
    };
    if (!offer) {
        tell_refused();
        out.outcome = platform::result::failure(problem + ". No sound backup was found in " + backups.string() +
                                                " to restore it from.");
        return out;
    }
    const std::string caption = platform::store_recovery::caption(offer->unix_seconds);
    if (ask && !ask(problem, caption)) {
        out.declined = true;
        out.outcome = platform::result::failure(problem + ". The game was not restored.");
        return out;
    }
    tell_refused();
    if (platform::result restored =
            platform::store_recovery::restore(file, offer->backup, unix_seconds, out.moved_aside);
        !restored) {
        out.outcome =
            platform::result::failure(problem + ". The backup could not be put in its place: " + restored.error);
        return out;
    }
    note(notes, "The saved game " + file.string() + " could not be used (" + problem + "); it was moved to " +
                    out.moved_aside.string() + " and the backup " + offer->backup.string() + " put in its place");
    out.store = platform::sqlite_store::open(file, out.outcome, notes);
    return out;
}

}  // namespace durnhollow
