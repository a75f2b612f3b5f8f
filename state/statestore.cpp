#include "state/statestore.h"

#include <algorithm>

#include "state/saturating.h"

namespace durnhollow {

statestore::statestore(platform::persistence* backing) : backing_(backing) {
    values_.reserve(512);
}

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

const key_info* statestore::row_of(const store_key& key, const map::value_type* node) {
    if (const key_info* known = key.known_row(); known != nullptr) return known;
    return node != nullptr ? node->second.row : find_key(key.name());
}

bool statestore::vet(const store_key& key, const key_info* row, bool writes, bool text) const {
    if (row == nullptr) {
        fault("not a key of the game: \"" + std::string(key.name()) + "\"");
        return true;
    }
    if (writes && (row->kind == key_kind::text) != text) {
        fault(std::string(text ? "text written into the integer key \"" : "integer written into the text key \"") +
              std::string(key.name()) + "\"; the write is refused");
        return false;
    }
    return true;
}

platform::result statestore::load() {
    values_.clear();
    dirty_.clear();
    clear_all_ = false;
    if (backing_ == nullptr) return platform::result::success();
    std::vector<platform::stored_entry> stored;
    if (auto r = backing_->load(stored); !r) return r;
    for (auto& e : stored) {
        const key_info* row = find_key(e.key);
        values_[std::move(e.key)] = entry{std::move(e.value), false, row};
    }
    return platform::result::success();
}

std::int32_t statestore::getInt(store_key key, std::int32_t fallback) const {
    ++accesses_.reads;
    const auto it = values_.find(key.name());
    const bool found = it != values_.end();
    vet(key, row_of(key, found ? &*it : nullptr), false, false);
    if (!found) return fallback;
    const auto* value = std::get_if<std::int32_t>(&it->second.value);
    return value != nullptr ? *value : fallback;
}

std::string statestore::getString(store_key key, const std::string& fallback) const {
    ++accesses_.reads;
    const auto it = values_.find(key.name());
    const bool found = it != values_.end();
    vet(key, row_of(key, found ? &*it : nullptr), false, true);
    if (!found) return fallback;
    const auto* value = std::get_if<std::string>(&it->second.value);
    return value != nullptr ? *value : fallback;
}

void statestore::mark(map::value_type& node) {
    if (node.second.dirty) return;
    node.second.dirty = true;
    dirty_.push_back(&node);
}

void statestore::setInt(store_key key, std::int32_t value) {
    ++accesses_.writes;
    auto it = values_.find(key.name());
    const bool found = it != values_.end();
    const key_info* row = row_of(key, found ? &*it : nullptr);
    if (!vet(key, row, true, false)) return;
    if (!found) {
        it = values_.emplace(std::string(key.name()), entry{value, false, row}).first;
    } else if (const auto* old = std::get_if<std::int32_t>(&it->second.value); old != nullptr && *old == value) {
        return;
    } else {
        it->second.value = value;
    }
    mark(*it);
}

void statestore::setString(store_key key, std::string value) {
    ++accesses_.writes;
    auto it = values_.find(key.name());
    const bool found = it != values_.end();
    const key_info* row = row_of(key, found ? &*it : nullptr);
    if (!vet(key, row, true, true)) return;
    if (!found) {
        it = values_.emplace(std::string(key.name()), entry{std::move(value), false, row}).first;
    } else if (const auto* old = std::get_if<std::string>(&it->second.value); old != nullptr && *old == value) {
        return;
    } else {
        it->second.value = std::move(value);
    }
    mark(*it);
}

void statestore::deleteAll() {
    values_.clear();
    dirty_.clear();
    clear_all_ = true;
}

void statestore::addInt(store_key key, std::int64_t delta) {
    setInt(key, saturating_add(getInt(key), delta));
}

std::optional<platform::stored_value> statestore::find(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second.value;
}

std::vector<std::string> statestore::sorted_keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, e] : values_) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

platform::result statestore::commit() {
    if (!has_changes()) return platform::result::success();
    if (backing_ != nullptr) {
        platform::change_set changes;
        changes.clear_all = clear_all_;
        changes.writes.reserve(dirty_.size());
        for (const auto* node : dirty_) changes.writes.push_back({node->first, node->second.value});
        if (auto r = backing_->commit(changes); !r) return r;
    }
    for (auto* node : dirty_) node->second.dirty = false;
    dirty_.clear();
    clear_all_ = false;
    return platform::result::success();
}

std::string statestore::location() const {
    return backing_ != nullptr ? backing_->location() : "memory";
}

}  // namespace durnhollow
