#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/persistence.h"

namespace platform {

// A store that lives in memory: it outlasts a restart of the game within one
// process, which is what the driver's restart needs.
class memory_persistence final : public persistence {
public:
    result load(std::vector<stored_entry>& out) override;
    result load_own(std::vector<stored_entry>& out) override;
    result load_journal(std::vector<journal_row>& out) override;
    result commit(const change_set& changes) override;
    std::string location() const override { return "memory"; }

    // Makes the next commits fail, as a full disk would.
    void set_failing(bool failing) { failing_ = failing; }
    int commits() const { return commits_; }
    const std::map<std::string, stored_value>& contents() const { return values_; }
    // The notifications committed, in their order.
    const std::vector<local_notification>& notifications() const { return notifications_; }
    const std::map<std::string, stored_value>& own_contents() const { return own_; }
    std::vector<journal_row>& journal() { return journal_; }

private:
    std::map<std::string, stored_value> values_;
    std::vector<local_notification> notifications_;
    std::map<std::string, stored_value> own_;
    std::vector<journal_row> journal_;
    int commits_ = 0;
    bool failing_ = false;
};

}  // namespace platform
