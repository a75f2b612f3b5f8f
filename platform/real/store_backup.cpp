/*
 * Copies a live SQLite store to one standalone file and judges whether such a file is a usable
 * store. A copy goes into a neighbouring partial file over two private connections, is flushed to
 * disk, checked read-only, and only then renamed to the target. That order matters: each stage
 * runs only if the earlier ones succeeded, and a failure among them deletes the partial file,
 * leaving an earlier backup at the target as it was. Failures travel as SQLite codes until they
 * become one message.
 */
#include "platform/real/store_backup.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <string>
#include <system_error>

#include "platform/real/sqlite_store.h"
#include "platform/real/store_failure.h"

namespace platform {

namespace {

// Closes its handle on every return path. sqlite3_open_v2 usually hands back a handle even when it
// fails, and that one needs closing too; closing null does nothing. Statements and backups on it
// must be finished first, or sqlite3_close refuses with SQLITE_BUSY.
struct connection {
    sqlite3* db = nullptr;
    ~connection() { sqlite3_close(db); }
};

// Runs sql and returns the first column of its first row, empty when that is NULL. A row sets code
// to SQLITE_OK; any other outcome goes through the extended error code.
std::string first_text(sqlite3* db, const char* sql, int& code) {
    sqlite3_stmt* raw = nullptr;
    std::string out;
    code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(raw);
        if (code == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
            if (text != nullptr) out = text;
            code = SQLITE_OK;
        }
    }
    // Read before the finalize below, while the connection still describes this statement's
    // failure.
    if (code != SQLITE_OK) code = sqlite3_extended_errcode(db);
    sqlite3_finalize(raw);
    return out;
}

// Call it right after the failing step, since SQLite keeps only the latest error per connection.
// With no handle at all, the text comes from the code alone and the errno counts as 0.
std::string failure(sqlite3* db, int code, const std::filesystem::path& file, const char* doing) {
    const std::string detail = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    const int system_errno = db != nullptr ? sqlite3_system_errno(db) : 0;
    return store_failure::message(store_failure::of_sqlite(code, system_errno), file, doing, detail);
}

// Removes the file and what SQLite may leave beside it, such as "a.db.partial-wal" for
// "a.db.partial". Missing files and errors are ignored.
void remove_quietly(const std::filesystem::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        std::filesystem::path beside = file;
        std::filesystem::remove(beside += suffix, ignored);
    }
}

// The copy reaches the disk before it takes its name: a backup that is
// there is whole.
bool sync_file(const std::filesystem::path& file) {
    // A read-only descriptor will do: fsync flushes the file's data whichever descriptor wrote it.
    // SQLite's connections to the file must be closed by now, as closing any descriptor drops the
    // process's POSIX locks on that file.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

result store_backup::check(const std::filesystem::path& file) {
    connection c;
    // Read-only and immutable: no journal, no shared memory, nothing written
    // beside a file that may be damaged.
    const std::string uri = "file:" + file.string() + "?immutable=1";
    int code =
        sqlite3_open_v2(uri.c_str(), &c.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) return result::failure(failure(c.db, code, file, "open"));
    // Opening does not read the file's header, so a file that is no database is first noticed by
    // this query.
    const std::string id = first_text(c.db, "PRAGMA application_id", code);
    if (code != SQLITE_OK) return result::failure(failure(c.db, code, file, "read"));
    if (id != std::to_string(sqlite_store::application_id))
        return result::failure("the backup " + file.string() + " is not a Durnhollow saved game");
    const std::string version = first_text(c.db, "PRAGMA user_version", code);
    if (code != SQLITE_OK) return result::failure(failure(c.db, code, file, "read"));
    // With store_version at 2, files of version 1 and 2 pass and 3 is refused.
    if (version.empty() || std::stoll(version) > sqlite_store::store_version)
        return result::failure("the backup " + file.string() + " was written by a newer version of Durnhollow");
    // The argument 1 stops the check at the first problem found; a sound file yields the single
    // row "ok".
    const std::string check = first_text(c.db, "PRAGMA integrity_check(1)", code);
    if (code != SQLITE_OK) return result::failure(failure(c.db, code, file, "read"));
    if (check != "ok")
        return result::failure("the backup " + file.string() + " is damaged (" + store_failure::one_line(check) + ")");
    return result::success();
}

result store_backup::make(const std::filesystem::path& source, const std::filesystem::path& target) {
    std::error_code error;
    const std::filesystem::path folder = target.parent_path();
    // A bare file name has an empty parent, which create_directories would reject.
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
        if (error || !std::filesystem::is_directory(folder, error))
            return result::failure("cannot make the backups folder " + folder.string() + ": " +
                                   (error ? error.message() : std::string("a file of that name is in the way")));
    }
    std::filesystem::path partial = target;
    partial += ".partial";
    // Clears what an interrupted copy left: SQLite could take a stale journal for that of the new
    // file and replay it.
    remove_quietly(partial);

    result outcome = result::success();
    {
        // Both connections close at the end of this block, before the partial file is synced,
        // checked as immutable and renamed.
        connection from;
        connection to;
        int code = sqlite3_open_v2(source.c_str(), &from.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        if (code != SQLITE_OK) return result::failure(failure(from.db, code, source, "back up"));
        sqlite3_extended_result_codes(from.db, 1);
        sqlite3_busy_timeout(from.db, 1000);
        code = sqlite3_open_v2(partial.c_str(), &to.db,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (code == SQLITE_OK) {
            sqlite3_extended_result_codes(to.db, 1);
            sqlite3_backup* copy = sqlite3_backup_init(to.db, "main", from.db, "main");
            if (copy == nullptr) {
                code = sqlite3_extended_errcode(to.db);
            } else {
                // All pages in one step: the copy reads one snapshot, and in
                // WAL mode the game's commits go on meanwhile.
                do {
                    code = sqlite3_backup_step(copy, -1);
                    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) sqlite3_sleep(20);
                } while (code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_OK);
                const int finished = sqlite3_backup_finish(copy);
                // SQLITE_DONE means every page was copied, so the result of finishing decides;
                // otherwise the step's own error is kept.
                code = code == SQLITE_DONE ? finished : code;
                if (code != SQLITE_OK) code = sqlite3_extended_errcode(to.db);
            }
        }
        // A backup is one plain file: no log beside it.
        int mode_code = SQLITE_OK;
        // The copied header still says WAL when the source uses it, so the copy is switched back
        // to a rollback journal.
        if (code == SQLITE_OK) first_text(to.db, "PRAGMA journal_mode = DELETE", mode_code);
        if (code == SQLITE_OK) code = mode_code;
        if (code != SQLITE_OK) outcome = result::failure(failure(to.db, code, target, "write the backup"));
    }
    if (outcome && !sync_file(partial))
        outcome = result::failure("cannot write the backup " + target.string() + " (is the disk full?)");
    if (outcome) {
        if (result checked = check(partial); !checked)
            outcome = result::failure("the backup just written failed its check: " + checked.error);
    }
    if (outcome) {
        // Both names share a folder, so the rename replaces an older backup in one step.
        std::filesystem::rename(partial, target, error);
        if (error) outcome = result::failure("cannot write the backup " + target.string() + ": " + error.message());
    }
    if (!outcome) remove_quietly(partial);
    return outcome;
}

}  // namespace platform
