#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/persistence.h"
#include "platform/result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The game's journal inside the saved game's SQLite file: a table of its own
// beside the keys, versioned on its own, written in the store's transaction.
class sqlite_journal {
public:
    // Makes the journal's tables when they are missing. A journal that cannot
    // be read (damaged, or from a newer version) is renamed aside in the same
    // file, with a warning, and an empty one started: the game still plays.
    result open(sqlite3* db, const std::string& place, log* notes);
    void close();

    result load(std::vector<journal_row>& out);
    // The journal's part of a change set; the caller holds the transaction.
    result write(const change_set& changes);

private:
    struct statement_deleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using statement = std::unique_ptr<sqlite3_stmt, statement_deleter>;

    result step_done(sqlite3_stmt* query, const char* doing);

    sqlite3* db_ = nullptr;
    std::string place_;
    statement append_;
    statement drop_before_;
    statement clear_;
    statement load_all_;
};

}  // namespace platform
