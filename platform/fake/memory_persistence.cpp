/*
 * Applies change sets to containers in memory and copies them out again on load. A commit told to
 * fail returns before touching anything, so the earlier contents stay whole.
 */
#include "platform/fake/memory_persistence.h"

namespace platform {

result memory_persistence::load(std::vector<stored_entry>& out) {
    out.clear();
    for (const auto& [key, value] : values_) out.push_back({key, value});
    return result::success();
}

result memory_persistence::load_own(std::vector<stored_entry>& out) {
    out.clear();
    for (const auto& [name, value] : own_) out.push_back({name, value});
    return result::success();
}

result memory_persistence::load_journal(std::vector<journal_row>& out) {
    out = journal_;
    return result::success();
}

result memory_persistence::commit(const change_set& changes) {
    if (failing_) return result::failure("no space left on device");
    // An empty set succeeds without being counted in commits_.
    if (changes.empty()) return result::success();
    ++commits_;
    // Leaves the notifications and the journal alone; the journal has its own flag below.
    if (changes.clear_all) {
        values_.clear();
        own_.clear();
    }
    for (const auto& key : changes.deletes) values_.erase(key);
    // Runs after the deletes, so a key both deleted and written in one set ends up with the
    // written value.
    for (const auto& e : changes.writes) values_[e.key] = e.value;
    notifications_.insert(notifications_.end(), changes.notifications.begin(), changes.notifications.end());
    for (const auto& e : changes.own_writes) own_[e.key] = e.value;
    if (changes.journal_clear) journal_.clear();
    // A limit of 100 drops minute 99 and keeps minute 100. Rows appended by the same set come
    // later and are not filtered.
    if (changes.journal_drop_before)
        std::erase_if(journal_, [&](const journal_row& row) { return row.minute < *changes.journal_drop_before; });
    journal_.insert(journal_.end(), changes.journal_appends.begin(), changes.journal_appends.end());
    return result::success();
}

}  // namespace platform
