#pragma once
#include "platform/persistence.h"
#include "platform/replay/record_writer.h"

namespace platform {

// Keeps the game in another store and writes down what each read found and
// what each commit changed, with how it ended.
class recording_persistence final : public persistence {
public:
    recording_persistence(persistence& inner, record_writer& out) : inner_(inner), out_(out) {}
    result load(std::vector<stored_entry>& out) override;
    result load_own(std::vector<stored_entry>& out) override;
    result load_journal(std::vector<journal_row>& out) override;
    result commit(const change_set& changes) override;
    std::string location() const override { return inner_.location(); }

private:
    void write_outcome(const result& r, const char* ok, const char* failed);

    persistence& inner_;
    record_writer& out_;
};

}  // namespace platform
