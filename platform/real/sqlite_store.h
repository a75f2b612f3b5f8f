#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/persistence.h"
#include "platform/real/sqlite_journal.h"
#include "platform/real/store_lock.h"
#include "platform/result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The saved game: one SQLite file in WAL mode holding the key-value store and
// the scheduled notifications. Only one live object (in any process) may own a
// file; the lock is held for the object's life. A file that is there but is
// not a readable store is refused and never written to; why it was refused
// (a full disk, a disk error, not a store, damaged) is told apart.
class sqlite_store final : public persistence {
public:
    // "DRNH" in the file header marks a Durnhollow store; user_version is the
    // layout of its tables (1: the keys and the notifications; 2: and the
    // game's own entries).
    static constexpr std::int32_t application_id = 0x44524E48;
    static constexpr int store_version = 2;

    // Opens file, creating it and its folders when missing. On failure returns
    // null and outcome says what is wrong and where the file is. Things done
    // on the way that the player may want to know (files moved aside) go to
    // log, or to stderr without one.
    // `recoverable`, when given, tells whether the file was refused because
    // it is damaged or no saved game at all: a backup may then take its place
    // (never for a lock, a full disk, a permission or a newer version).
    static std::unique_ptr<sqlite_store> open(const std::filesystem::path& file, result& outcome, log* notes = nullptr,
                                              bool* recoverable = nullptr);

    ~sqlite_store() override;
    sqlite_store(const sqlite_store&) = delete;
    sqlite_store& operator=(const sqlite_store&) = delete;

    result load(std::vector<stored_entry>& out) override;
    result load_own(std::vector<stored_entry>& out) override;
    result load_journal(std::vector<journal_row>& out) override;
    result commit(const change_set& changes) override;
    std::string location() const override;

    // Scheduled notifications, for the desktop notifier.
    result add_notification(const local_notification& notification);
    // Unshown notifications whose fire time is at or before now, oldest first,
    // with their row ids. Empty on a read failure.
    std::vector<std::pair<std::int64_t, local_notification>> unshown_notifications_due(std::int64_t now);
    result mark_notification_shown(std::int64_t id);
    std::optional<std::int64_t> next_unshown_fire_time();

private:
    struct statement_deleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using statement = std::unique_ptr<sqlite3_stmt, statement_deleter>;

    sqlite_store(std::filesystem::path file, sqlite3* db, store_lock lock);
    result prepare_all();
    // Finalizes the statements and closes the file; the lock stays held.
    void close_database();
    // Adds the table of the game's own entries to a store of the first
    // layout, then prepares its statements.
    result open_own_table();
    result step_done(sqlite3_stmt* query, const char* doing);
    result write_changes(const change_set& changes);
    // Rows of name, kind, integer, text, as the keys' and the own table hold them.
    result read_entries(sqlite3_stmt* query, std::vector<stored_entry>& out);
    result write_entry(sqlite3_stmt* write, const stored_entry& entry);
    std::string failure_text(const char* doing) const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    store_lock lock_;  // released after db_ is closed: members go after the destructor body

    statement begin_;
    statement commit_;
    statement rollback_;
    statement delete_all_;
    statement delete_key_;
    statement write_key_;
    statement load_all_;
    statement add_notification_;
    statement due_notifications_;
    statement mark_shown_;
    statement next_fire_time_;
    statement delete_own_all_;
    statement write_own_;
    statement load_own_;
    sqlite_journal journal_;
};

}  // namespace platform
