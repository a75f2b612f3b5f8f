#include "state/statestore.h"

#include <algorithm>

#include "state/saturating.h"

namespace durnhollow {

statestore::statestore(platform::persistence* backing) : backing_(backing) { values_.reserve(512); }

platform::result statestore::load() {
    values_.clear();
    dirty_.clear();
    clear_all_ = false;
    if (backing_ == nullptr) return platform::result::success();
    std::vector<platform::stored_entry> stored;
    if (auto r = backing_->load(stored); !r) return r;
    for (auto& e : stored) values_[std::move(e.key)] = entry{std::move(e.value), false};
    return platform::result::success();
}

std::int32_t statestore::getInt(std::string_view key, std::int32_t fallback) const {
    ++accesses_.reads;
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const auto* value = std::get_if<std::int32_t>(&it->second.value);
    return value != nullptr ? *value : fallback;
}

std::string statestore::getString(std::string_view key, const std::string& fallback) const {
    ++accesses_.reads;
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const auto* value = std::get_if<std::string>(&it->second.value);
    return value != nullptr ? *value : fallback;
}

void statestore::mark(map::value_type& node) {
    if (node.second.dirty) return;
    node.second.dirty = true;
    dirty_.push_back(&node);
}

void statestore::setInt(std::string_view key, std::int32_t value) {
    ++accesses_.writes;
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), entry{value, false}).first;
    } else if (const auto* old = std::get_if<std::int32_t>(&it->second.value); old != nullptr && *old == value) {
        return;
    } else {
        it->second.value = value;
    }
    mark(*it);
}

void statestore::setString(std::string_view key, std::string value) {
    ++accesses_.writes;
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), entry{std::move(value), false}).first;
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

void statestore::addInt(std::string_view key, std::int64_t delta) { setInt(key, saturating_add(getInt(key), delta)); }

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

std::string statestore::location() const { return backing_ != nullptr ? backing_->location() : "memory"; }

}  // namespace durnhollow
