#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/journalevent.h"
#include "platform/log.h"
#include "platform/persistence.h"
#include "platform/result.h"
#include "state/storekey.h"

namespace durnhollow {

// An event as the journal's table saves it.
platform::journal_row journal_row_of(const journal_event& event);

// How the store answers a key outside the key table, or a write of the
// other kind (text into an integer key, or the reverse).
enum class key_checking {
    strict,  // tests and the driver: every such use is a fault (see key_faults)
    lenient  // the game: a warning in the log, once per key
};

// The game's only state: keys to 32-bit integers or to strings. A write is
// visible at once; what a frame wrote reaches the disk in one transaction at
// the end of that frame (commit), and only when something changed.
//
// Names the game has always used: statestore, getInt, setInt, getString,
// setString, deleteAll. Everything else here is our own.
class statestore {
public:
    explicit statestore(platform::persistence* backing = nullptr);

    // Strict until told otherwise. The log hears about every fault.
    void check_keys(key_checking mode, platform::log* log);
    // Faults found in strict mode since the last call, oldest first.
    std::vector<std::string> take_key_faults();

    // Reads what the backing store holds, replacing anything in memory.
    platform::result load();

    std::int32_t getInt(store_key key) const { return getInt(key, 0); }
    std::int32_t getInt(store_key key, std::int32_t fallback) const;
    // What getInt gives for each key (each counted as one read), in one
    // call: for a handful of keys always read together.
    void getInts(std::span<const store_key> keys, std::span<std::int32_t> out) const;
    void setInt(store_key key, std::int32_t value);
    std::string getString(store_key key) const { return getString(key, std::string()); }
    std::string getString(store_key key, const std::string& fallback) const;
    void setString(store_key key, std::string value);
    void deleteAll();

    // Adds to a stored integer, stopping at the 32-bit limits.
    void addInt(store_key key, std::int64_t delta);

    // What the game keeps of its own beyond the keys (state/ownkeys.h names
    // it): never a key, saved in the same frame transaction as the keys, and
    // wiped with them by deleteAll.
    std::int32_t own_int(std::string_view name, std::int32_t fallback) const;
    void set_own_int(std::string_view name, std::int32_t value);

    // Counts the changes to the keys and the game's own entries (a write that
    // changes a value, a load, a wipe): whatever is worked out from them
    // alone still holds while this reads the same.
    std::uint64_t revision() const { return revision_; }

    // Inspection (tools and tests): the value in whichever kind it has.
    std::optional<platform::stored_value> find(std::string_view key) const;
    std::vector<std::string> sorted_keys() const;
    std::size_t size() const { return present_rows_ + loose_.size(); }

    // How many reads and writes the store has served; for measurements.
    struct access_counts {
        std::uint64_t reads = 0;
        std::uint64_t writes = 0;
    };
    const access_counts& accesses() const { return accesses_; }

    // A notification an action schedules: saved with this frame's keys, or
    // not at all. The notifier hears of it once it is saved.
    void schedule(platform::local_notification notification);
    // Saved since the last call, for the notifier.
    std::vector<platform::local_notification> take_committed_notifications();

    // The game's journal, kept beside the keys (never as keys): its rows
    // wait for the frame's commit and go in the same transaction.
    platform::result load_journal(std::vector<platform::journal_row>& out);
    void append_journal(platform::journal_row row);
    // Events wait as they are; their rows' text is made at the commit.
    void append_journal(std::span<const journal_event> events) {
        journal_events_.insert(journal_events_.end(), events.begin(), events.end());
    }
    void drop_journal_before(std::int32_t minute) { journal_drop_before_ = minute; }
    // The whole journal becomes these rows at the next commit (an imported
    // game brings its own).
    void replace_journal(std::vector<platform::journal_row> rows);
    // The journal as the next commit will leave it: what is stored, with
    // what waits for the commit applied.
    platform::result journal_rows(std::vector<platform::journal_row>& out);
    // How many commits have replaced the journal whole: whoever keeps the
    // journal's events in memory reads it again when this changes.
    std::uint64_t journal_replacements() const { return journal_replacements_; }

    bool has_changes() const {
        return clear_all_ || !dirty_.empty() || !scheduled_.empty() || !own_dirty_.empty() ||
               !journal_appends_.empty() || !journal_events_.empty() || journal_drop_before_.has_value() ||
               journal_clear_;
    }
    // Writes this frame's changes. On failure they stay pending and the next
    // commit tries again.
    platform::result commit();
    std::string location() const;

private:
    // A loose key's value; `dirty` while its change waits for the commit.
    struct cell {
        platform::stored_value value;
        bool present = false;
        bool dirty = false;
    };
    struct key_hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    // Keys outside the key table (a fault, or an old file): kept by name.
    using loose_map = std::unordered_map<std::string, cell, key_hash, std::equal_to<>>;
    // A change waiting for the commit: a row of the key table, or a loose
    // key (its name lives in its node of loose_, which stays put until
    // everything is cleared).
    struct change {
        int row = -1;
        std::string_view loose_key;
        cell* loose = nullptr;
    };
    // What a row holds besides its value: bits of row_bits_.
    enum row_bit : std::uint8_t { present_bit = 1, dirty_bit = 2, text_bit = 4 };

    // The key's row in the key table: from the compiler, or looked up once;
    // -1 for a name outside it, which is reported.
    int row_of(const store_key& key) const;
    const cell* loose_cell(const store_key& key) const;
    // Whether a write of this kind may go to `row`; a refusal is reported.
    bool writable(const store_key& key, int row, bool text);
    change loose_for_write(const store_key& key);
    void mark_row(int row);
    void mark_loose(const change& c);
    // The row's integer, or `fallback` when it holds none.
    std::int32_t row_int(std::size_t row, std::int32_t fallback) const {
        return (row_bits_[row] & (present_bit | text_bit)) == present_bit ? row_ints_[row] : fallback;
    }
    platform::stored_value row_value(std::size_t row) const;
    void set_row(std::size_t row, platform::stored_value value);
    void clear();
    void fault(const std::string& what) const;

    platform::persistence* backing_;
    // Keys of the table, indexed by their row: a literal key is an index
    // fixed by the compiler, with no hashing at all. The integers, the texts
    // and the bits lie apart, so that a pass's reads fall on few cache lines.
    std::vector<std::int32_t> row_ints_;
    std::vector<std::string> row_texts_;
    std::vector<std::uint8_t> row_bits_;
    std::size_t present_rows_ = 0;
    std::uint64_t revision_ = 0;
    loose_map loose_;
    std::vector<change> dirty_;
    std::vector<platform::local_notification> scheduled_;
    std::vector<platform::local_notification> committed_;
    bool clear_all_ = false;
    std::map<std::string, std::int32_t, std::less<>> own_;
    std::vector<std::string> own_dirty_;  // names written since the last commit
    // Rows to append, then these events' rows.
    std::vector<platform::journal_row> journal_appends_;
    std::vector<journal_event> journal_events_;
    std::optional<std::int32_t> journal_drop_before_;
    bool journal_clear_ = false;
    std::uint64_t journal_replacements_ = 0;
    mutable access_counts accesses_;
    key_checking checking_ = key_checking::strict;
    platform::log* log_ = nullptr;
    mutable std::vector<std::string> key_faults_;
    mutable std::unordered_map<std::string, bool> warned_;
};

}  // namespace durnhollow
