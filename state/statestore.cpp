#include "state/statestore.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/saturating.h"
#include "state/ownkeys.h"

namespace durnhollow {

statestore::statestore(platform::persistence* backing) : backing_(backing), rows_(key_table.size()) {}

void statestore::check_keys(key_checking mode, platform::log* log) {
    checking_ = mode;
    log_ = log;
}

std::vector<std::string> statestore::take_key_faults() {
    std::vector<std::string> faults;
    faults.swap(key_faults_);
    return faults;
}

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

const statestore::cell* statestore::cell_of(const store_key& key) const {
    const int row = row_of(key);
    if (row >= 0) return &rows_[static_cast<std::size_t>(row)];
    const auto it = loose_.find(key.name());
    return it == loose_.end() ? nullptr : &it->second;
}

statestore::change statestore::cell_for_write(const store_key& key, bool text) {
    const int row = row_of(key);
    if (row < 0) {
        auto& node = *loose_.try_emplace(std::string(key.name())).first;
        return {node.first, &node.second};
    }
    const key_info& info = key_table[static_cast<std::size_t>(row)];
    if ((info.kind == key_kind::text) != text) {
        fault(std::string(text ? "text written into the integer key \"" : "integer written into the text key \"") +
              std::string(key.name()) + "\"; the write is refused");
        return {info.name, nullptr};
    }
    return {info.name, &rows_[static_cast<std::size_t>(row)]};
}

void statestore::clear() {
    for (cell& c : rows_) c = cell{};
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
        cell* c = nullptr;
        if (const key_info* row = find_key(e.key); row != nullptr) {
            c = &rows_[static_cast<std::size_t>(row - key_table.data())];
            if (!c->present) ++present_rows_;
        } else {
            c = &loose_[std::move(e.key)];
        }
        c->value = std::move(e.value);
        c->present = true;
    }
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

std::int32_t statestore::getInt(store_key key, std::int32_t fallback) const {
    ++accesses_.reads;
    const cell* c = cell_of(key);
    if (c == nullptr || !c->present) return fallback;
    const auto* value = std::get_if<std::int32_t>(&c->value);
    return value != nullptr ? *value : fallback;
}

std::string statestore::getString(store_key key, const std::string& fallback) const {
    ++accesses_.reads;
    const cell* c = cell_of(key);
    if (c == nullptr || !c->present) return fallback;
    const auto* value = std::get_if<std::string>(&c->value);
    return value != nullptr ? *value : fallback;
}

void statestore::mark(const change& c) {
    if (!c.at->present) {
        c.at->present = true;
        // A loose key is counted by its map.
        if (c.at >= rows_.data() && c.at < rows_.data() + rows_.size()) ++present_rows_;
    }
    if (c.at->dirty) return;
    c.at->dirty = true;
    dirty_.push_back(c);
}

void statestore::setInt(store_key key, std::int32_t value) {
    ++accesses_.writes;
    const change c = cell_for_write(key, false);
    if (c.at == nullptr) return;
    if (c.at->present) {
        if (const auto* old = std::get_if<std::int32_t>(&c.at->value); old != nullptr && *old == value) return;
    }
    c.at->value = value;
    mark(c);
}

void statestore::setString(store_key key, std::string value) {
    ++accesses_.writes;
    const change c = cell_for_write(key, true);
    if (c.at == nullptr) return;
    if (c.at->present) {
        if (const auto* old = std::get_if<std::string>(&c.at->value); old != nullptr && *old == value) return;
    }
    c.at->value = std::move(value);
    mark(c);
}

void statestore::deleteAll() {
    clear();
    clear_all_ = true;
}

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
    it->second = value;
    if (std::find(own_dirty_.begin(), own_dirty_.end(), name) == own_dirty_.end()) own_dirty_.emplace_back(name);
}

std::optional<platform::stored_value> statestore::find(std::string_view key) const {
    const cell* c = nullptr;
    if (const key_info* row = find_key(key); row != nullptr) {
        c = &rows_[static_cast<std::size_t>(row - key_table.data())];
    } else if (const auto it = loose_.find(key); it != loose_.end()) {
        c = &it->second;
    }
    if (c == nullptr || !c->present) return std::nullopt;
    return c->value;
}

std::vector<std::string> statestore::sorted_keys() const {
    std::vector<std::string> keys;
    keys.reserve(size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].present) keys.emplace_back(key_table[i].name);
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
        for (const change& c : dirty_) changes.writes.push_back({std::string(c.key), c.at->value});
        changes.notifications = scheduled_;
        for (const std::string& name : own_dirty_) changes.own_writes.push_back({name, own_.at(name)});
        changes.journal_appends.reserve(journal_appends_.size() + journal_events_.size());
        changes.journal_appends.assign(journal_appends_.begin(), journal_appends_.end());
        for (const journal_event& e : journal_events_) changes.journal_appends.push_back(journal_row_of(e));
        changes.journal_drop_before = journal_drop_before_;
        changes.journal_clear = journal_clear_;
        if (auto r = backing_->commit(changes); !r) return r;
    }
    journal_appends_.clear();
    journal_events_.clear();
    journal_drop_before_.reset();
    if (journal_clear_) ++journal_replacements_;
    journal_clear_ = false;
    committed_.insert(committed_.end(), std::make_move_iterator(scheduled_.begin()),
                      std::make_move_iterator(scheduled_.end()));
    scheduled_.clear();
    for (const change& c : dirty_) c.at->dirty = false;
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
