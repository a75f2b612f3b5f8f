/*
 * Keeps the game's keys in memory and sends what changed to the backing store in one change_set. A
 * key of the key table lives in three parallel vectors under its row number; other names live in
 * the loose_ map. The setters drop a write that changes nothing and otherwise put the key on
 * dirty_ once, and commit reads the values from there. Pending notifications, own entries and
 * journal rows are let go only after the backing store has accepted them, so a failed commit can
 * be repeated whole.
 */
#include "state/statestore.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "core/saturating.h"
#include "state/ownkeys.h"

namespace durnhollow {

namespace {

// Whether each row of the key table holds text, packed apart from the table's
// wide rows: every write asks.
constexpr auto text_rows = [] {
    std::array<bool, key_table.size()> out{};
    for (std::size_t i = 0; i < key_table.size(); ++i) out[i] = key_table[i].kind == key_kind::text;
    return out;
}();

}  // namespace

statestore::statestore(platform::persistence* backing)
    : backing_(backing), row_ints_(key_table.size()), row_texts_(key_table.size()), row_bits_(key_table.size()) {}

void statestore::check_keys(key_checking mode, platform::log* log) {
    checking_ = mode;
    log_ = log;
}

std::vector<std::string> statestore::take_key_faults() {
    std::vector<std::string> faults;
    faults.swap(key_faults_);
    return faults;
}

// It is const because reads report faults too, hence the mutable lists. Strict mode records a
// repeated fault again each time; lenient mode logs a text only when emplace newly adds it to
// warned_, so the same bad key read in a hundred frames gives one line.
void statestore::fault(const std::string& what) const {
    if (checking_ == key_checking::strict) {
        key_faults_.push_back(what);
        if (log_ != nullptr) log_->warning(what);
        return;
    }
    // In the game a fault is said once; the rules carry on with the default.
    if (warned_.emplace(what, true).second && log_ != nullptr) log_->warning(what);
}

int statestore::row_of(const store_key& key) const {
    if (const int known = key.known_index(); known >= 0) return known;
    const key_info* row = find_key(key.name());
    if (row == nullptr) {
        fault("not a key of the game: \"" + std::string(key.name()) + "\"");
        return -1;
    }
    return static_cast<int>(row - key_table.data());
}

const statestore::cell* statestore::loose_cell(const store_key& key) const {
    const auto it = loose_.find(key.name());
    return it == loose_.end() ? nullptr : &it->second;
}

// The key's declared kind decides, not the kind of value the row now holds. The row must be 0 or
// more.
bool statestore::writable(const store_key& key, int row, bool text) {
    if (text_rows[static_cast<std::size_t>(row)] == text) return true;
    fault(std::string(text ? "text written into the integer key \"" : "integer written into the text key \"") +
          std::string(key.name()) + "\"; the write is refused");
    return false;
}

// A new node starts with present false, which makes the setter treat the write as a change. The
// view and the pointer into the node survive later insertions, because an unordered_map does not
// move its nodes when it rehashes.
statestore::change statestore::loose_for_write(const store_key& key) {
    auto& node = *loose_.try_emplace(std::string(key.name())).first;
    return {-1, node.first, &node.second};
}

platform::stored_value statestore::row_value(std::size_t row) const {
    if ((row_bits_[row] & text_bit) != 0) return row_texts_[row];
    return row_ints_[row];
}

// Changes the value and text_bit alone; the other bits are left to the caller. The slot of the
// other kind may keep old content, so a row must be read by its text_bit.
void statestore::set_row(std::size_t row, platform::stored_value value) {
    if (auto* text = std::get_if<std::string>(&value)) {
        row_texts_[row] = std::move(*text);
        row_bits_[row] |= text_bit;
    } else {
        row_ints_[row] = std::get<std::int32_t>(value);
        row_bits_[row] &= static_cast<std::uint8_t>(~text_bit);
    }
}

// dirty_ holds pointers into loose_, so both have to be emptied together. Notifications and
// journal entries waiting for a commit are left alone, and clear_all_ is set by the callers: load
// turns it off, deleteAll turns it on.
void statestore::clear() {
    ++revision_;
    std::fill(row_ints_.begin(), row_ints_.end(), 0);
    for (std::string& text : row_texts_) text.clear();
    std::fill(row_bits_.begin(), row_bits_.end(), 0);
    present_rows_ = 0;
    loose_.clear();
    dirty_.clear();
    own_.clear();
    own_dirty_.clear();
}

platform::result statestore::load() {
    clear();
    clear_all_ = false;
    if (backing_ == nullptr) return platform::result::success();
    std::vector<platform::stored_entry> stored;
    if (auto r = backing_->load(stored); !r) return r;
    for (auto& e : stored) {
        if (const key_info* info = find_key(e.key); info != nullptr) {
            const auto row = static_cast<std::size_t>(info - key_table.data());
            // A key that comes twice is counted once and its last value wins, which keeps size()
            // true.
            if ((row_bits_[row] & present_bit) == 0) ++present_rows_;
            row_bits_[row] |= present_bit;
            // A value of the other kind (an old file) is kept as it is.
            set_row(row, std::move(e.value));
        } else {
            cell& c = loose_[std::move(e.key)];
            c.value = std::move(e.value);
            c.present = true;
        }
    }
    // If the second read fails, the keys already taken in go too, so a failed load leaves an empty
    // store and not half a game.
    if (auto r = backing_->load_own(stored); !r) {
        clear();
        return r;
    }
    for (const auto& e : stored) {
        // Only integers are kept of our own so far; anything else is not ours to read.
        if (const auto* value = std::get_if<std::int32_t>(&e.value)) own_[e.key] = *value;
    }
    return platform::result::success();
}

// A missing key and a key holding text both give the fallback. An unknown name is reported by
// row_of and then still looked up among the loose keys.
std::int32_t statestore::getInt(store_key key, std::int32_t fallback) const {
    ++accesses_.reads;
    if (const int row = row_of(key); row >= 0) {
        return row_int(static_cast<std::size_t>(row), fallback);
    }
    const cell* c = loose_cell(key);
    if (c == nullptr || !c->present) return fallback;
    const auto* value = std::get_if<std::int32_t>(&c->value);
    return value != nullptr ? *value : fallback;
}

void statestore::getInts(std::span<const store_key> keys, std::span<std::int32_t> out) const {
    const std::size_t n = std::min(keys.size(), out.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int row = keys[i].known_index();
        // getInt counts its own read, so this branch must come before the count below.
        if (row < 0) {
            out[i] = getInt(keys[i]);
            continue;
        }
        ++accesses_.reads;
        out[i] = row_int(static_cast<std::size_t>(row), 0);
    }
}

std::string statestore::getString(store_key key, const std::string& fallback) const {
    ++accesses_.reads;
    if (const int row = row_of(key); row >= 0) {
        const auto r = static_cast<std::size_t>(row);
        return (row_bits_[r] & (present_bit | text_bit)) == (present_bit | text_bit) ? row_texts_[r] : fallback;
    }
    const cell* c = loose_cell(key);
    if (c == nullptr || !c->present) return fallback;
    const auto* value = std::get_if<std::string>(&c->value);
    return value != nullptr ? *value : fallback;
}

// The revision rises with each changing write, but the row is queued only once until the next
// commit. Writing 1, 2 and 3 in one frame raises it by three and sends one entry with the value 3,
// because commit reads the row only then.
void statestore::mark_row(int row) {
    ++revision_;
    std::uint8_t& bits = row_bits_[static_cast<std::size_t>(row)];
    if ((bits & present_bit) == 0) {
        bits |= present_bit;
        ++present_rows_;
    }
    if ((bits & dirty_bit) != 0) return;
    bits |= dirty_bit;
    dirty_.push_back({row, {}, nullptr});
}

void statestore::mark_loose(const change& c) {
    ++revision_;
    // A loose key is counted by its map.
    c.loose->present = true;
    if (c.loose->dirty) return;
    c.loose->dirty = true;
    dirty_.push_back(c);
}

void statestore::setInt(store_key key, std::int32_t value) {
    ++accesses_.writes;
    const int row = row_of(key);
    if (row < 0) {
        const change c = loose_for_write(key);
        if (c.loose->present) {
            if (const auto* old = std::get_if<std::int32_t>(&c.loose->value); old != nullptr && *old == value) return;
        }
        c.loose->value = value;
        mark_loose(c);
        return;
    }
    if (!writable(key, row, false)) return;
    const auto r = static_cast<std::size_t>(row);
    // Writing what is already there ends here, with no new revision and nothing to commit. The
    // presence test matters for 0: setting an absent key to 0 is a real change, since a read with
    // fallback 5 then gives 0 and no longer 5. A row still holding text does not count as equal.
    if ((row_bits_[r] & (present_bit | text_bit)) == present_bit && row_ints_[r] == value) return;
    row_ints_[r] = value;
    row_bits_[r] &= static_cast<std::uint8_t>(~text_bit);
    mark_row(row);
}

void statestore::setString(store_key key, std::string value) {
    ++accesses_.writes;
    const int row = row_of(key);
    if (row < 0) {
        // Loose keys have no declared kind, so a string may replace an integer here; get_if then
        // finds no old string and the write goes through.
        const change c = loose_for_write(key);
        if (c.loose->present) {
            if (const auto* old = std::get_if<std::string>(&c.loose->value); old != nullptr && *old == value) return;
        }
        c.loose->value = std::move(value);
        mark_loose(c);
        return;
    }
    if (!writable(key, row, true)) return;
    const auto r = static_cast<std::size_t>(row);
    if ((row_bits_[r] & (present_bit | text_bit)) == (present_bit | text_bit) && row_texts_[r] == value) return;
    row_texts_[r] = std::move(value);
    row_bits_[r] |= text_bit;
    mark_row(row);
}

// The wipe reaches the backing store with the next commit, as clear_all. Keys meant to outlast it
// must be written after this call; they then travel in the same change_set.
void statestore::deleteAll() {
    clear();
    clear_all_ = true;
}

// A missing key counts from 0. At 2147483647 a delta of 1 gives the same number again, so setInt
// drops the write and nothing is marked.
void statestore::addInt(store_key key, std::int64_t delta) {
    setInt(key, saturating_add(getInt(key), delta));
}

std::int32_t statestore::own_int(std::string_view name, std::int32_t fallback) const {
    if (!is_own_key(name)) fault("not an entry of the game's own: \"" + std::string(name) + "\"");
    const auto it = own_.find(name);
    return it == own_.end() ? fallback : it->second;
}

void statestore::set_own_int(std::string_view name, std::int32_t value) {
    if (!is_own_key(name)) {
        fault("not an entry of the game's own: \"" + std::string(name) + "\"; the write is refused");
        return;
    }
    const auto [it, added] = own_.try_emplace(std::string(name), value);
    if (!added && it->second == value) return;
    ++revision_;
    it->second = value;
    // The name is listed once however often it is written, so commit sends one entry with the
    // latest value.
    if (std::find(own_dirty_.begin(), own_dirty_.end(), name) == own_dirty_.end()) own_dirty_.emplace_back(name);
}

std::optional<platform::stored_value> statestore::find(std::string_view key) const {
    if (const key_info* info = find_key(key); info != nullptr) {
        const auto row = static_cast<std::size_t>(info - key_table.data());
        if ((row_bits_[row] & present_bit) == 0) return std::nullopt;
        return row_value(row);
    }
    const auto it = loose_.find(key);
    if (it == loose_.end() || !it->second.present) return std::nullopt;
    return it->second.value;
}

// The setters mark a loose cell present before they return, so the map's keys need no check. Rows
// come in table order and the map has no order, hence the sort.
std::vector<std::string> statestore::sorted_keys() const {
    std::vector<std::string> keys;
    keys.reserve(size());
    for (std::size_t i = 0; i < row_bits_.size(); ++i) {
        if ((row_bits_[i] & present_bit) != 0) keys.emplace_back(key_table[i].name);
    }
    for (const auto& [key, c] : loose_) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

platform::result statestore::commit() {
    if (!has_changes()) return platform::result::success();
    if (backing_ != nullptr) {
        platform::change_set changes;
        changes.clear_all = clear_all_;
        changes.writes.reserve(dirty_.size());
        for (const change& c : dirty_) {
            if (c.loose != nullptr) {
                changes.writes.push_back({std::string(c.loose_key), c.loose->value});
            } else {
                const auto row = static_cast<std::size_t>(c.row);
                changes.writes.push_back({std::string(key_table[row].name), row_value(row)});
            }
        }
        // Copied, not moved: after a failed commit scheduled_ must still hold them.
        changes.notifications = scheduled_;
        for (const std::string& name : own_dirty_) changes.own_writes.push_back({name, own_.at(name)});
        changes.journal_appends.reserve(journal_appends_.size() + journal_events_.size());
        changes.journal_appends.assign(journal_appends_.begin(), journal_appends_.end());
        for (const journal_event& e : journal_events_) changes.journal_appends.push_back(journal_row_of(e));
        changes.journal_drop_before = journal_drop_before_;
        changes.journal_clear = journal_clear_;
        if (auto r = backing_->commit(changes); !r) return r;
    }
    // From here on the changes count as saved. The early return above leaves the pending lists and
    // the dirty bits as they were.
    journal_appends_.clear();
    journal_events_.clear();
    journal_drop_before_.reset();
    if (journal_clear_) ++journal_replacements_;
    journal_clear_ = false;
    // Added behind what is there, since notifications of earlier commits may not have been taken
    // yet.
    committed_.insert(committed_.end(), std::make_move_iterator(scheduled_.begin()),
                      std::make_move_iterator(scheduled_.end()));
    scheduled_.clear();
    for (const change& c : dirty_) {
        if (c.loose != nullptr) {
            c.loose->dirty = false;
        } else {
            row_bits_[static_cast<std::size_t>(c.row)] &= static_cast<std::uint8_t>(~dirty_bit);
        }
    }
    dirty_.clear();
    own_dirty_.clear();
    clear_all_ = false;
    return platform::result::success();
}

void statestore::schedule(platform::local_notification notification) {
    scheduled_.push_back(std::move(notification));
}

std::vector<platform::local_notification> statestore::take_committed_notifications() {
    return std::exchange(committed_, {});
}

platform::result statestore::load_journal(std::vector<platform::journal_row>& out) {
    out.clear();
    if (backing_ == nullptr) return platform::result::success();
    return backing_->load_journal(out);
}

platform::journal_row journal_row_of(const journal_event& event) {
    return {event.minute, std::string(name_of(event.kind)), details_text(event)};
}

// commit puts journal_appends_ ahead of journal_events_, so waiting events must become rows first
// or this row would overtake them.
void statestore::append_journal(platform::journal_row row) {
    // After the events before it, as it came.
    for (const journal_event& e : journal_events_) journal_appends_.push_back(journal_row_of(e));
    journal_events_.clear();
    journal_appends_.push_back(std::move(row));
}

void statestore::replace_journal(std::vector<platform::journal_row> rows) {
    journal_clear_ = true;
    journal_drop_before_.reset();
    journal_events_.clear();
    journal_appends_ = std::move(rows);
}

platform::result statestore::journal_rows(std::vector<platform::journal_row>& out) {
    out.clear();
    if (!journal_clear_) {
        if (auto read = load_journal(out); !read) return read;
    }
    // Only stored rows are filtered. With a limit of 100 a stored row of minute 99 goes and one of
    // minute 100 stays, while a waiting row of minute 99 is kept.
    if (journal_drop_before_) {
        std::erase_if(out, [&](const platform::journal_row& row) { return row.minute < *journal_drop_before_; });
    }
    out.insert(out.end(), journal_appends_.begin(), journal_appends_.end());
    for (const journal_event& e : journal_events_) out.push_back(journal_row_of(e));
    return platform::result::success();
}

std::string statestore::location() const {
    return backing_ != nullptr ? backing_->location() : "memory";
}

}  // namespace durnhollow
