#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/persistence.h"
#include "platform/replay/record_reader.h"

namespace platform {

// A store that reads what the recording's store read, and checks each
// commit against the recorded one: the first key whose change differs is
// where the replay leaves the recording. Each commit ends as the recorded
// one did, a failure included.
class replaying_persistence final : public persistence {
public:
    explicit replaying_persistence(record_reader& in) : in_(in) {}
    result load(std::vector<stored_entry>& out) override;
    result load_own(std::vector<stored_entry>& out) override;
    result load_journal(std::vector<journal_row>& out) override;
    result commit(const change_set& changes) override;
    std::string location() const override { return "the recording"; }

    // The recorded game's keys, as its last read and its saved commits left
    // them.
    const std::map<std::string, stored_value>& recorded_keys() const { return keys_; }

private:
    result read_entries(std::string_view what, std::vector<stored_entry>& out);
    result outcome(const char* ok, const char* failed);
    void keep(const record_line& change);

    record_reader& in_;
    std::map<std::string, stored_value> keys_;
};

}  // namespace platform
