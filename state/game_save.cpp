/*
 * Turns the store's keys and journal into text and back. Export gathers them into a document for
 * the codec; import decodes, checks the whole document, offers the current game as a backup, and
 * only then clears and refills the store. Verifying runs the same decoding and checks without a
 * store, so for the same minute both refuse the same saves. A refusal before the clearing leaves
 * the current game as it was.
 */
#include "state/game_save.h"

#include <algorithm>
#include <array>
#include <limits>

#include "state/keyschema.h"

namespace durnhollow {

namespace {

constexpr std::int64_t minutes_a_day = 24 * 60;

// The keys that stamp when the game last was: the minute now, as the game
// saw it. Deadlines may lie further ahead; these may not.
constexpr std::array<store_key, 2> minute_stamps = {store_key("epochminutes"), store_key("lastepochminutes")};

// These words are written into saves and compared again on import, so changing one makes saves
// that carry the old word fail the check.
std::string_view kind_name(key_kind kind) {
    switch (kind) {
        case key_kind::integer: return "integer";
        case key_kind::flag: return "flag";
        case key_kind::text: return "text";
    }
    return "?";
}

std::string quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

}  // namespace

std::string game_save::export_text(statestore& store) const {
    platform::save_document document;
    std::vector<platform::journal_row> rows;
    // A journal that cannot be read was set aside when the store opened; the
    // keys are the game and still travel.
    if (store.journal_rows(rows)) {
        for (platform::journal_row& row : rows)
            document.journal.push_back({row.minute, std::move(row.kind), std::move(row.details)});
    }
    for (const std::string& key : store.sorted_keys()) {
        const key_info* row = find_key(key);
        const auto value = store.find(key);
        if (row == nullptr || !value) continue;  // a stranger key is a fault of its own, never carried
        // The value starts empty and is filled by whichever type the store holds; integers and
        // flags both widen from 32 to 64 bits.
        platform::save_entry entry{key, std::string(kind_name(row->kind)), std::monostate{}};
        if (const auto* n = std::get_if<std::int32_t>(&*value)) entry.value = std::int64_t{*n};
        if (const auto* s = std::get_if<std::string>(&*value)) entry.value = *s;
        document.keys.push_back(std::move(entry));
    }
    return codec_.encode(document);
}

// Each pass covers the whole list before the next begins, and the first fault found is returned. A
// wrong kind in the last key is thus reported before an oversized number in the first.
platform::result game_save::check(const platform::save_document& document, std::int64_t now_minute) {
    for (const auto& e : document.keys) {
        const key_info* row = find_key(e.key);
        if (row == nullptr)
            return platform::result::failure("the save holds " + quoted(e.key) + ", not a key of the game");
        if (e.kind != kind_name(row->kind)) {
            return platform::result::failure(quoted(e.key) + " is of kind " + std::string(kind_name(row->kind)) +
                                             ", the save says " + quoted(e.kind));
        }
        const bool text = row->kind == key_kind::text;
        // Flags count as whole numbers here, and an entry left without a value fails either way.
        if (text ? !std::holds_alternative<std::string>(e.value) : !std::holds_alternative<std::int64_t>(e.value)) {
            return platform::result::failure("the value of " + quoted(e.key) + " is not " +
                                             (text ? "a text" : "a whole number"));
        }
    }
    for (const auto& e : document.keys) {
        const auto* n = std::get_if<std::int64_t>(&e.value);
        // Import narrows these numbers to 32 bits, and this bound is what keeps that cast from
        // changing them.
        if (n != nullptr &&
            (*n < std::numeric_limits<std::int32_t>::min() || *n > std::numeric_limits<std::int32_t>::max())) {
            return platform::result::failure("the value of " + quoted(e.key) + " does not fit in 32 bits");
        }
    }
    for (const auto& e : document.keys) {
        const bool stamp = std::any_of(minute_stamps.begin(), minute_stamps.end(),
                                       [&](const store_key& k) { return k.name() == e.key; });
        const auto* n = std::get_if<std::int64_t>(&e.value);
        // With the current minute at 10000, a stamp of 11440 passes and 11441 is refused. The day
        // of slack allows for clocks that differ between devices.
        if (stamp && n != nullptr && *n > now_minute + minutes_a_day) {
            return platform::result::failure(quoted(e.key) + " is more than a day after the current minute");
        }
    }
    for (std::size_t i = 0; i < document.journal.size(); ++i) {
        const std::int64_t minute = document.journal[i].minute;
        const std::string which = "the save's journal entry " + std::to_string(i + 1);
        if (minute < std::numeric_limits<std::int32_t>::min() || minute > std::numeric_limits<std::int32_t>::max())
            return platform::result::failure(which + " has a minute that does not fit in 32 bits");
        if (minute > now_minute + minutes_a_day)
            return platform::result::failure(which + " is more than a day after the current minute");
    }
    return platform::result::success();
}

std::int64_t game_save::current_minute(const statestore& store, std::int64_t device_unix_seconds) {
    // The later of the two clocks counts. A device at 600000 seconds gives minute 10000, but a
    // stored 10050 wins, so a device clock that runs behind does not make the game's own stamps
    // look too far ahead.
    return std::max<std::int64_t>(device_unix_seconds / 60, store.getInt("epochminutes"));
}

platform::result game_save::verify(std::string_view text, std::int64_t now_minute) const {
    platform::save_document document;
    if (auto decoded = codec_.decode(text, document); !decoded) return decoded;
    return check(document, now_minute);
}

platform::result game_save::import_text(statestore& store, std::string_view text, std::int64_t now_minute,
                                        const keep_backup& backup) const {
    platform::save_document document;
    if (auto decoded = codec_.decode(text, document); !decoded) return decoded;
    if (auto checked = check(document, now_minute); !checked) return checked;
    // Must run while the store still holds the old game. A failed backup stops the import; an
    // empty callback skips this step.
    if (backup) {
        if (auto kept = backup(export_text(store)); !kept) {
            return platform::result::failure("the current game could not be kept as a backup: " + kept.error);
        }
    }
    // Keys the save does not mention must not survive from the old game.
    store.deleteAll();
    for (const auto& e : document.keys) {
        // The check has already matched each value to its key's kind, so exactly one of these two
        // branches applies.
        if (const auto* n = std::get_if<std::int64_t>(&e.value)) store.setInt(e.key, static_cast<std::int32_t>(*n));
        if (const auto* s = std::get_if<std::string>(&e.value)) store.setString(e.key, *s);
    }
    std::vector<platform::journal_row> rows;
    rows.reserve(document.journal.size());
    for (const auto& e : document.journal) rows.push_back({static_cast<std::int32_t>(e.minute), e.kind, e.details});
    // Called even when the save has no journal, so the old game's entries do not stay beside the
    // new keys.
    store.replace_journal(std::move(rows));
    // A failure here, unlike the earlier ones, comes after the store was refilled.
    return store.commit();
}

}  // namespace durnhollow
