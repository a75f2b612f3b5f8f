#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/notifications.h"
#include "platform/result.h"

namespace platform {

using stored_value = std::variant<std::int32_t, std::string>;

struct stored_entry {
    std::string key;
    stored_value value;
};

// One event of the game's journal, as kept: its game minute, its kind and its
// details (`key=value` pairs separated by spaces). The rows live beside the
// keys, never as keys.
struct journal_row {
    std::int32_t minute = 0;
    std::string kind;
    std::string details;
    bool operator==(const journal_row&) const = default;
};

// One frame's worth of writes. When clear_all is set, every stored key and
// every own entry is removed before the changes are applied (the game's
// delete-all: what the game kept of its own belonged to the wiped game). The
// notifications the frame's actions scheduled are saved with its keys, so
// that a frame lost before its commit leaves neither behind.
// The journal's new rows and the cut of its old ones go in the same
// transaction; the journal outlives a delete-all (a run's end is its story).
struct change_set {
    bool clear_all = false;
    std::vector<stored_entry> writes;
    std::vector<std::string> deletes;
    std::vector<local_notification> notifications;
    // The game's own entries, kept beside the keys and never as keys.
    std::vector<stored_entry> own_writes = {};
    std::vector<journal_row> journal_appends = {};
    // Journal rows before this minute are dropped.
    std::optional<std::int32_t> journal_drop_before = {};
    // Every journal row is dropped before the appends: the journal of an
    // imported game replaces the one it had.
    bool journal_clear = false;

    bool empty() const {
        return !clear_all && writes.empty() && deletes.empty() && notifications.empty() && own_writes.empty() &&
               journal_appends.empty() && !journal_drop_before && !journal_clear;
    }
};

// Where the key-value store lives between runs of the game.
class persistence {
public:
    virtual ~persistence() = default;
    // Reads every stored key. Fails (without touching the file) when the
    // store exists but cannot be read.
    virtual result load(std::vector<stored_entry>& out) = 0;
    // Reads the game's own entries; a store that keeps none has none.
    virtual result load_own(std::vector<stored_entry>& out) {
        out.clear();
        return result::success();
    }
    // Reads the journal, oldest first. A journal that could not be read was
    // set aside when the store opened; this then finds an empty one.
    virtual result load_journal(std::vector<journal_row>& out) = 0;
    // Applies one change set atomically.
    virtual result commit(const change_set& changes) = 0;
    // Human-readable place of the store, for messages.
    virtual std::string location() const = 0;
};

}  // namespace platform
