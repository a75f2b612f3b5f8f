#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/result.h"
#include "platform/save_codec.h"
#include "state/statestore.h"

namespace durnhollow {

// A whole game as one line a player can carry to another machine: every key
// of the game with its kind, and the journal.
class game_save {
public:
    // Keeps the game a good import is about to replace; its failure stops
    // the import.
    using keep_backup = std::function<platform::result(const std::string& replaced_game)>;

    explicit game_save(const platform::save_codec& codec) : codec_(codec) {}

    // Reads the journal from the store, hence not const.
    std::string export_text(statestore& store) const;

    // Checks the save whole, then replaces the game with it in one commit.
    // On any failure the game stays exactly as it was and the error says what
    // is wrong. `now_minute` is the latest minute the game knows of: a save
    // stamped more than a day after it is refused.
    platform::result import_text(statestore& store, std::string_view text, std::int64_t now_minute,
                                 const keep_backup& backup) const;

    // The minute the game takes as now: its clock's, or the stored minute
    // when that is later.
    static std::int64_t current_minute(const statestore& store, std::int64_t device_unix_seconds);

    // Every check an import makes, without replacing anything: for asking
    // the player about a save already known to be good.
    platform::result verify(std::string_view text, std::int64_t now_minute) const;

    // The checks of the keys alone, after the codec's of the envelope.
    static platform::result check(const platform::save_document& document, std::int64_t now_minute);

private:
    const platform::save_codec& codec_;
};

}  // namespace durnhollow
