#include "platform/real/sqlite_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/real/log_line_escape.h"
#include "platform/real/store_failure.h"

namespace platform {

namespace {

constexpr std::int32_t application_id = sqlite_store::application_id;
constexpr int store_version = sqlite_store::store_version;

// A key holds exactly one kind of value, an integer in 32 bits or a text.
// The table checks it on every write; the open checks it again, because a
// store edited by hand may have lost the table's check.
constexpr std::string_view row_is_sound =
    "((kind = 'int' AND typeof(int_value) = 'integer' AND int_value BETWEEN -2147483648 AND 2147483647 "
    "AND text_value IS NULL) OR (kind = 'text' AND typeof(text_value) = 'text' AND int_value IS NULL))";

std::string unsound_row_sql() {
    // IS NOT 1: a row with a missing kind makes the test NULL, not false.
    return "SELECT key FROM entries WHERE " + std::string(row_is_sound) + " IS NOT 1 LIMIT 1";
}

std::string schema_sql() {
    return "BEGIN; CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, int_value INTEGER, "
           "text_value TEXT, CHECK " +
           std::string(row_is_sound) + ") WITHOUT ROWID;" + R"sql(
CREATE TABLE notifications (
    id INTEGER PRIMARY KEY,
    title TEXT NOT NULL,
    text TEXT NOT NULL,
    fire_time INTEGER NOT NULL,
    small_icon TEXT NOT NULL,
    large_icon TEXT NOT NULL,
    channel_id TEXT NOT NULL,
    shown INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX notifications_unshown ON notifications (shown, fire_time);
COMMIT;
)sql";
}

// What the game keeps of its own beyond the keys (never a key), one row a
// name, held as soundly as a key.
std::string own_table_sql() {
    return "CREATE TABLE own_entries (name TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, int_value INTEGER, "
           "text_value TEXT, CHECK " +
           std::string(row_is_sound) + ") WITHOUT ROWID;";
}

std::string unsound_own_row_sql() {
    return "SELECT name FROM own_entries WHERE " + std::string(row_is_sound) + " IS NOT 1 LIMIT 1";
}

// Closes a descriptor unless released.
struct fd_guard {
    int fd = -1;
    ~fd_guard() {
        if (fd >= 0) ::close(fd);
    }
};

std::string place(const std::filesystem::path& file) {
    return file.string();
}

std::string untouched(const std::filesystem::path& file, const std::string& problem) {
    return "cannot use the saved game " + place(file) + ": " + problem + "; the file was left untouched";
}

std::string errno_failure(const std::filesystem::path& file, const std::string& doing, int error) {
    return store_failure::message(store_failure::of_errno(error), file, doing, std::strerror(error));
}

std::string sqlite_failure(sqlite3* db, int code, const std::filesystem::path& file, const std::string& doing) {
    const std::string detail = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    const int system_errno = db != nullptr ? sqlite3_system_errno(db) : 0;
    return store_failure::message(store_failure::of_sqlite(code, system_errno), file, doing, detail);
}

void note(log* to, const std::string& line) {
    if (to != nullptr)
        to->info(line);
    else
        std::fprintf(stderr, "%s\n", log_line_escape(line, 2048).c_str());
}

// Moves from to a free name beginning with to; the name used, or empty.
std::filesystem::path move_to_free_name(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path target = to;
        if (n > 1) target += "." + std::to_string(n);
        if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return target;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) return {};
        // A file system without RENAME_NOREPLACE: the folder lock keeps other games out meanwhile.
        std::error_code error;
        if (std::filesystem::exists(target, error) || error) continue;
        if (std::rename(from.c_str(), target.c_str()) == 0) return target;
        return {};
    }
    errno = EEXIST;
    return {};
}

// The write-ahead log and shared memory of a store that is gone belong to an
// earlier game: SQLite would apply them to the new store (the old game's
// values, or a damaged store). They are moved aside, never deleted.
result move_orphans_aside(const std::filesystem::path& file, log* to) {
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path leftover = file;
        leftover += suffix;
        struct stat info {};
        if (::lstat(leftover.c_str(), &info) != 0) {
            if (errno == ENOENT) continue;
            return result::failure(errno_failure(file, "create", errno));
        }
        std::filesystem::path aside = leftover;
        aside += ".orphan";
        const std::filesystem::path moved = move_to_free_name(leftover, aside);
        if (moved.empty())
            return result::failure("cannot create the saved game " + place(file) + ": the file " + leftover.string() +
                                   " of an earlier saved game lies beside it and cannot be moved aside (" +
                                   std::strerror(errno) + ")");
        note(to, "the saved game " + place(file) + " is missing but its " + std::string(suffix + 1) +
                     " file was there; moved it to " + moved.string() + " and started a new saved game");
    }
    return result::success();
}

void sync_folder(const std::filesystem::path& folder) {
    fd_guard dir{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0) fsync(dir.fd);
}

// Writes the file's data to the disk.
bool sync_file(const std::filesystem::path& file) {
    fd_guard f{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    return f.fd >= 0 && fsync(f.fd) == 0;
}

// Builds a complete new store beside file and moves it into place, so that
// a store file is never seen half made. Until it is moved the new file is
// scratch (a crash leaves it to the next try, which removes it): it is built
// without a journal or a sync and synced once, before the move. Every
// transaction synced as it went cost a new player some twenty disk syncs.
result create_store(const std::filesystem::path& file) {
    std::filesystem::path fresh = file;
    fresh += ".new";
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::error_code ignored;
        std::filesystem::path leftover = fresh;
        std::filesystem::remove(leftover += suffix, ignored);
    }

    sqlite3* db = nullptr;
    int code =
        sqlite3_open_v2(fresh.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::string error = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    int system_errno = db != nullptr ? sqlite3_system_errno(db) : 0;
    if (code == SQLITE_OK) {
        const std::string setup = "PRAGMA synchronous = OFF; PRAGMA journal_mode = OFF; PRAGMA application_id = " +
                                  std::to_string(application_id) +
                                  "; PRAGMA user_version = " + std::to_string(store_version) + ";" + schema_sql() +
                                  "BEGIN;" + own_table_sql() + "COMMIT; PRAGMA journal_mode = WAL;";
        code = sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            code = sqlite3_extended_errcode(db);
            error = sqlite3_errmsg(db);
            system_errno = sqlite3_system_errno(db);
        }
    }
    const int closed = sqlite3_close(db);
    if (code == SQLITE_OK && closed != SQLITE_OK) {
        code = closed;
        error = sqlite3_errstr(closed);
    }
    if (code == SQLITE_OK && !sync_file(fresh)) {
        code = SQLITE_IOERR_FSYNC;
        system_errno = errno;
        error = std::strerror(errno);
    }
    if (code != SQLITE_OK) {
        std::error_code ignored;
        std::filesystem::remove(fresh, ignored);
        return result::failure(
            store_failure::message(store_failure::of_sqlite(code, system_errno), file, "create", error));
    }

    if (renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) != 0) {
        const int rename_error = errno;
        std::error_code ignored;
        if (rename_error == EEXIST) {  // someone made it meanwhile: check theirs instead
            std::filesystem::remove(fresh, ignored);
            return result::success();
        }
        if ((rename_error != EINVAL && rename_error != ENOSYS) || std::rename(fresh.c_str(), file.c_str()) != 0) {
            std::filesystem::remove(fresh, ignored);
            return result::failure(errno_failure(file, "create", rename_error));
        }
    }
    sync_folder(file.parent_path());
    return result::success();
}

std::uint32_t big_endian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           std::uint32_t{bytes[3]};
}

// Checks the file header by hand before SQLite sees the file, so that SQLite
// never recovers, checkpoints or otherwise writes to a file that is not ours.
// not_ours tells a file that is no Durnhollow store at all.
result check_header(const std::filesystem::path& file, int fd, bool& not_ours) {
    std::array<unsigned char, 100> header{};
    std::size_t got = 0;
    while (got < header.size()) {
        const ssize_t n = ::pread(fd, header.data() + got, header.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return result::failure(errno_failure(file, "read", errno));
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    static constexpr char magic[] = "SQLite format 3";  // with its closing NUL: 16 bytes
    not_ours = true;
    if (got < header.size() || std::memcmp(header.data(), magic, sizeof magic) != 0)
        return result::failure(untouched(file, "it is not a database file"));
    if (big_endian(header.data() + 68) != static_cast<std::uint32_t>(application_id))
        return result::failure(untouched(file, "it is a database of another program, not a Durnhollow saved game"));
    not_ours = false;
    // user_version, read here first so that a newer store is not even opened
    // (the open reads it again: a newer game's last change may sit in the log).
    if (static_cast<std::int32_t>(big_endian(header.data() + 60)) > store_version)
        return result::failure(untouched(file, "it was written by a newer version of Durnhollow"));
    return result::success();
}

// A second name for the store's file would keep a write-ahead log of its
// own: a game killed under one name leaves a log that undoes, at the next
// open under the other name, whatever was saved there meanwhile.
result single_name(const std::filesystem::path& file, int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return result::failure(errno_failure(file, "open", errno));
    if (info.st_nlink <= 1) return result::success();
    return result::failure(
        untouched(file, "the file has " + std::to_string(info.st_nlink) +
                            " names on disk (hard links), and a game saved under one name can be undone under another; "
                            "keep one name, remove the others and start again"));
}

// The files SQLite keeps beside a store in WAL mode.
constexpr std::array<const char*, 2> wal_companions = {"-wal", "-shm"};

std::filesystem::path companion(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path beside = file;
    return beside += suffix;
}

// SQLite takes a pipe, a device or a link for its companion files at its
// word and then fails with an input/output error that blames the disk.
// Which companions were there is kept, so that a refused open can remove
// only what it made.
result plain_companions(const std::filesystem::path& file, std::array<bool, wal_companions.size()>& present) {
    for (std::size_t i = 0; i < wal_companions.size(); ++i) {
        const std::filesystem::path beside = companion(file, wal_companions[i]);
        struct stat info {};
        present[i] = ::lstat(beside.c_str(), &info) == 0;
        if (!present[i]) {
            if (errno == ENOENT) continue;
            return result::failure(errno_failure(file, "open", errno));
        }
        if (!S_ISREG(info.st_mode))
            return result::failure(untouched(file, "the file " + beside.string() +
                                                       " beside it is not a regular file (" +
                                                       (S_ISFIFO(info.st_mode)  ? "a named pipe"
                                                        : S_ISLNK(info.st_mode) ? "a symbolic link"
                                                        : S_ISDIR(info.st_mode) ? "a folder"
                                                                                : "a device or a socket") +
                                                       "); move it away and start again"));
    }
    return result::success();
}

result writable(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (access(file.c_str(), R_OK | W_OK) != 0)
        return result::failure("cannot write the saved game " + place(file) + ": " + std::strerror(errno));
    // WAL mode keeps two files beside the store.
    if (access(folder.c_str(), W_OK) != 0)
        return result::failure("cannot write in the folder of the saved game " + place(file) + ": " +
                               std::strerror(errno));
    return result::success();
}

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// First column of the first row of sql into out; the SQLite result code.
int first_text(sqlite3* db, const char* sql, std::string& out) {
    out.clear();
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    if (code != SQLITE_OK) return sqlite3_extended_errcode(db);
    code = sqlite3_step(raw);
    if (code == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        if (text != nullptr) out = text;
        code = SQLITE_OK;
    } else if (code == SQLITE_DONE) {
        code = SQLITE_OK;
    } else {
        code = sqlite3_extended_errcode(db);
    }
    sqlite3_finalize(raw);
    return code;
}

// First column of the first row of sql, as text; nullopt when it fails.
std::optional<std::string> single_text(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return std::nullopt;
    std::optional<std::string> value;
    if (sqlite3_step(raw) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        value = text != nullptr ? text : "";
    }
    sqlite3_finalize(raw);
    return value;
}

std::string column_string(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

void bind_string(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_STATIC: every statement is stepped and reset while text lives.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// The first write of a session starts the write-ahead log: SQLite syncs its
// header and, the first time the log file is made, the folder that holds it.
// Made here, while the store opens, that wait falls before the game draws
// rather than on the first frame that saves. Setting user_version to what it
// is rewrites the header page and nothing else. Should it fail (a full disk),
// the game's first save meets the same trouble and reports it.
void start_log(sqlite3* db) {
    const std::string sql = "BEGIN IMMEDIATE; PRAGMA user_version = " + std::to_string(store_version) + "; COMMIT;";
    if (!exec(db, sql.c_str()) && sqlite3_get_autocommit(db) == 0) exec(db, "ROLLBACK");
}

// Resets a statement that was stepped through rows, whatever way we leave.
struct reset_on_exit {
    sqlite3_stmt* statement;
    ~reset_on_exit() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

}  // namespace

void sqlite_store::statement_deleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::unique_ptr<sqlite_store> sqlite_store::open(const std::filesystem::path& file, result& outcome, log* notes,
                                                 bool* recoverable) {
    outcome = result::success();
    bool unusable = false;  // damaged, or not a store at all
    struct tell_recoverable {
        bool* to;
        const bool& unusable;
        ~tell_recoverable() {
            if (to != nullptr) *to = unusable;
        }
    } tell{recoverable, unusable};
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        outcome = result::failure("cannot create the folder of the saved game " + place(file) + ": " + error.message());
        return nullptr;
    }

    store_lock lock = store_lock::take(
        file,
        [&] {
            if (result moved = move_orphans_aside(file, notes); !moved) return moved;
            return create_store(file);
        },
        outcome);
    if (!lock.held()) return nullptr;
    if (outcome = single_name(file, lock.fd()); !outcome) return nullptr;
    if (outcome = check_header(file, lock.fd(), unusable); !outcome) return nullptr;
    std::array<bool, wal_companions.size()> companions_there{};
    if (outcome = plain_companions(file, companions_there); !outcome) return nullptr;
    if (outcome = writable(file); !outcome) return nullptr;

    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // From here the object owns db and the lock, and frees both on failure.
    std::unique_ptr<sqlite_store> store(new sqlite_store(file, db, std::move(lock)));
    // A refused store is left as it was found: the companions SQLite made
    // while looking go again (nothing was written to them: query_only).
    const auto refuse = [&](result why, bool damaged = false) {
        unusable = damaged;
        outcome = std::move(why);
        store->close_database();
        for (std::size_t i = 0; i < wal_companions.size(); ++i) {
            std::error_code ignored;
            if (!companions_there[i]) std::filesystem::remove(companion(file, wal_companions[i]), ignored);
        }
        return nullptr;
    };
    // Damaged or not a store, as SQLite tells it.
    const auto unreadable = [&](int failed) {
        const store_failure::kind kind = store_failure::of_sqlite(failed, db != nullptr ? sqlite3_system_errno(db) : 0);
        return kind == store_failure::kind::damaged || kind == store_failure::kind::not_a_store;
    };
    if (code != SQLITE_OK) return refuse(result::failure(sqlite_failure(db, code, file, "open")), unreadable(code));
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 250);
    // Until the file has proved to be ours: no writes, and no checkpoint at close.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (sqlite3_db_readonly(db, "main") == 1 || !exec(db, "PRAGMA query_only = ON"))
        return refuse(result::failure("cannot write the saved game " + place(file)));

    // The full check, indexes included: a quick check passes a store whose
    // index no longer matches its table, and the game would run on it.
    std::string check;
    if (const int checked = first_text(db, "PRAGMA integrity_check(1)", check); checked != SQLITE_OK) {
        // The first query also makes the shared memory: a write, not a read.
        const int primary = checked & 0xFF;
        const bool reading = checked == SQLITE_IOERR_READ || checked == SQLITE_IOERR_SHORT_READ ||
                             primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
        return refuse(result::failure(sqlite_failure(db, checked, file, reading ? "read" : "open")),
                      unreadable(checked));
    }
    if (check != "ok")
        return refuse(result::failure(untouched(file, "it is damaged (" + store_failure::one_line(check) + ")")), true);
    const std::optional<std::string> version = single_text(db, "PRAGMA user_version");
    if (!version || std::stoll(*version) > store_version)
        return refuse(result::failure(untouched(file, "it was written by a newer version of Durnhollow")));
    if (outcome = store->prepare_all(); !outcome) {
        return refuse(result::failure(untouched(
                          file, "it does not hold the tables of a Durnhollow saved game (" + outcome.error + ")")),
                      true);
    }
    std::string unsound_key;
    if (const int checked = first_text(db, unsound_row_sql().c_str(), unsound_key); checked != SQLITE_OK)
        return refuse(result::failure(sqlite_failure(db, checked, file, "read")), unreadable(checked));
    if (!unsound_key.empty()) {
        return refuse(
            result::failure(untouched(file, "it is damaged (the key \"" + store_failure::one_line(unsound_key) +
                                                "\" holds no 32-bit integer or text of its kind)")),
            true);
    }

    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // NORMAL in WAL mode: a crash of the game loses nothing committed; only a
    // power cut may lose the last frames, never consistency. FULL would cost
    // a disk sync for every frame that changes something.
    std::string mode;
    int set_up = exec(db, "PRAGMA query_only = OFF") ? SQLITE_OK : sqlite3_extended_errcode(db);
    if (set_up == SQLITE_OK) set_up = first_text(db, "PRAGMA journal_mode = WAL", mode);
    if (set_up == SQLITE_OK && mode != "wal") set_up = SQLITE_CANTOPEN;
    if (set_up == SQLITE_OK && !exec(db, "PRAGMA synchronous = NORMAL")) set_up = sqlite3_extended_errcode(db);
    if (set_up != SQLITE_OK) return refuse(result::failure(sqlite_failure(db, set_up, file, "write")));
    if (outcome = store->open_own_table(); !outcome) return refuse(outcome);
    if (outcome = store->journal_.open(db, place(file), notes); !outcome) return refuse(outcome);
    start_log(db);
    return store;
}

sqlite_store::sqlite_store(std::filesystem::path file, sqlite3* db, store_lock lock)
    : file_(std::move(file)), db_(db), lock_(std::move(lock)) {}

sqlite_store::~sqlite_store() {
    close_database();
    // The lock (a member) goes after this, once the file is closed and checkpointed.
}

void sqlite_store::close_database() {
    journal_.close();
    for (statement* s :
         {&begin_, &commit_, &rollback_, &delete_all_, &delete_key_, &write_key_, &load_all_, &add_notification_,
          &due_notifications_, &mark_shown_, &next_fire_time_, &delete_own_all_, &write_own_, &load_own_})
        s->reset();
    sqlite3_close(db_);
    db_ = nullptr;
}

result sqlite_store::prepare_all() {
    const std::pair<statement*, const char*> all[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&delete_all_, "DELETE FROM entries"},
        {&delete_key_, "DELETE FROM entries WHERE key = ?1"},
        // REPLACE rather than an upsert: cheaper on the same rows, and the same
        // here (no triggers, no foreign keys); the table's CHECK still refuses
        // an unsound row.
        {&write_key_, "INSERT OR REPLACE INTO entries (key, kind, int_value, text_value) VALUES (?1, ?2, ?3, ?4)"},
        {&load_all_, "SELECT key, kind, int_value, text_value FROM entries ORDER BY key"},
        {&add_notification_,
         "INSERT INTO notifications (title, text, fire_time, small_icon, large_icon, channel_id, shown) "
         "VALUES (?1, ?2, ?3, ?4, ?5, ?6, 0)"},
        {&due_notifications_,
         "SELECT id, title, text, fire_time, small_icon, large_icon, channel_id FROM notifications "
         "WHERE shown = 0 AND fire_time <= ?1 ORDER BY fire_time, id"},
        {&mark_shown_, "UPDATE notifications SET shown = 1 WHERE id = ?1"},
        {&next_fire_time_, "SELECT min(fire_time) FROM notifications WHERE shown = 0"},
    };
    for (const auto& [target, sql] : all) {
        sqlite3_stmt* raw = nullptr;
        // Kept for the store's life: prepared once, reused every frame.
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK)
            return result::failure(sqlite3_errmsg(db_));
        target->reset(raw);
    }
    return result::success();
}

result sqlite_store::open_own_table() {
    const std::optional<std::string> version = single_text(db_, "PRAGMA user_version");
    if (version && std::stoll(*version) < store_version) {
        const std::string upgrade = std::string("BEGIN IMMEDIATE;") + own_table_sql() +
                                    "PRAGMA user_version = " + std::to_string(store_version) + "; COMMIT;";
        if (!exec(db_, upgrade.c_str())) {
            const int code = sqlite3_extended_errcode(db_);
            result failed = result::failure(sqlite_failure(db_, code, file_, "write"));
            if (sqlite3_get_autocommit(db_) == 0) exec(db_, "ROLLBACK");
            return failed;
        }
    } else {
        // Checked as the keys are: a store edited by hand may have lost the table's check.
        std::string unsound;
        if (const int checked = first_text(db_, unsound_own_row_sql().c_str(), unsound); checked != SQLITE_OK)
            return result::failure(sqlite_failure(db_, checked, file_, "read"));
        if (!unsound.empty())
            return result::failure(untouched(file_, "it is damaged (the entry \"" + store_failure::one_line(unsound) +
                                                        "\" of the game's own holds no 32-bit integer or text)"));
    }
    const std::pair<statement*, const char*> own[] = {
        {&delete_own_all_, "DELETE FROM own_entries"},
        {&write_own_,
         "INSERT INTO own_entries (name, kind, int_value, text_value) VALUES (?1, ?2, ?3, ?4) ON CONFLICT (name) "
         "DO UPDATE SET kind = excluded.kind, int_value = excluded.int_value, text_value = excluded.text_value"},
        {&load_own_, "SELECT name, kind, int_value, text_value FROM own_entries ORDER BY name"},
    };
    for (const auto& [target, sql] : own) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK)
            return result::failure(untouched(file_, "it does not hold the tables of a Durnhollow saved game (" +
                                                        std::string(sqlite3_errmsg(db_)) + ")"));
        target->reset(raw);
    }
    return result::success();
}

std::string sqlite_store::failure_text(const char* doing) const {
    return std::string("could not ") + doing + " (saved game " + place(file_) + "): " + sqlite3_errmsg(db_);
}

result sqlite_store::step_done(sqlite3_stmt* query, const char* doing) {
    const int code = sqlite3_step(query);
    result outcome = code == SQLITE_DONE ? result::success() : result::failure(failure_text(doing));
    sqlite3_reset(query);
    sqlite3_clear_bindings(query);
    return outcome;
}

result sqlite_store::load(std::vector<stored_entry>& out) {
    return read_entries(load_all_.get(), out);
}

result sqlite_store::load_own(std::vector<stored_entry>& out) {
    return read_entries(load_own_.get(), out);
}

result sqlite_store::read_entries(sqlite3_stmt* query, std::vector<stored_entry>& out) {
    out.clear();
    const reset_on_exit reset{query};
    int code;
    while ((code = sqlite3_step(query)) == SQLITE_ROW) {
        std::string key = column_string(query, 0);
        const std::string kind = column_string(query, 1);
        if (kind == "int") {
            out.push_back({std::move(key), static_cast<std::int32_t>(sqlite3_column_int64(query, 2))});
        } else if (kind == "text") {
            out.push_back({std::move(key), column_string(query, 3)});
        } else {
            out.clear();
            return result::failure("the saved game " + place(file_) + " is damaged (the key \"" + key +
                                   "\" has an unknown kind \"" + kind + "\")");
        }
    }
    if (code != SQLITE_DONE) {
        out.clear();
        return result::failure(failure_text("read the saved game"));
    }
    return result::success();
}

result sqlite_store::write_changes(const change_set& changes) {
    if (changes.clear_all) {
        if (result done = step_done(delete_all_.get(), "clear the saved game"); !done) return done;
        if (result done = step_done(delete_own_all_.get(), "clear the saved game"); !done) return done;
    }
    for (const std::string& key : changes.deletes) {
        bind_string(delete_key_.get(), 1, key);
        if (result done = step_done(delete_key_.get(), "save the game"); !done) return done;
    }
    for (const stored_entry& entry : changes.writes)
        if (result done = write_entry(write_key_.get(), entry); !done) return done;
    for (const stored_entry& entry : changes.own_writes)
        if (result done = write_entry(write_own_.get(), entry); !done) return done;
    for (const local_notification& n : changes.notifications)
        if (result done = add_notification(n); !done) return done;
    return journal_.write(changes);
}

result sqlite_store::write_entry(sqlite3_stmt* write, const stored_entry& entry) {
    bind_string(write, 1, entry.key);
    if (const auto* number = std::get_if<std::int32_t>(&entry.value)) {
        sqlite3_bind_text(write, 2, "int", 3, SQLITE_STATIC);
        sqlite3_bind_int(write, 3, *number);
    } else {
        sqlite3_bind_text(write, 2, "text", 4, SQLITE_STATIC);
        bind_string(write, 4, std::get<std::string>(entry.value));
    }
    return step_done(write, "save the game");
}

result sqlite_store::commit(const change_set& changes) {
    if (changes.empty()) return result::success();  // no transaction at all
    if (result begun = step_done(begin_.get(), "start saving the game"); !begun) return begun;
    result outcome = write_changes(changes);
    if (outcome) outcome = step_done(commit_.get(), "finish saving the game");
    // A failed step or COMMIT may leave the transaction open; nothing of it stays.
    if (!outcome && sqlite3_get_autocommit(db_) == 0) step_done(rollback_.get(), "undo a failed save");
    return outcome;
}

result sqlite_store::load_journal(std::vector<journal_row>& out) {
    return journal_.load(out);
}

std::string sqlite_store::location() const {
    return file_.string();
}

result sqlite_store::add_notification(const local_notification& notification) {
    sqlite3_stmt* add = add_notification_.get();
    bind_string(add, 1, notification.title);
    bind_string(add, 2, notification.text);
    sqlite3_bind_int64(add, 3, notification.fire_time);
    bind_string(add, 4, notification.small_icon);
    bind_string(add, 5, notification.large_icon);
    bind_string(add, 6, notification.channel_id);
    return step_done(add, "store a notification");
}

std::vector<std::pair<std::int64_t, local_notification>> sqlite_store::unshown_notifications_due(std::int64_t now) {
    sqlite3_stmt* due = due_notifications_.get();
    const reset_on_exit reset{due};
    sqlite3_bind_int64(due, 1, now);
    std::vector<std::pair<std::int64_t, local_notification>> found;
    int code;
    while ((code = sqlite3_step(due)) == SQLITE_ROW) {
        local_notification n;
        n.title = column_string(due, 1);
        n.text = column_string(due, 2);
        n.fire_time = sqlite3_column_int64(due, 3);
        n.small_icon = column_string(due, 4);
        n.large_icon = column_string(due, 5);
        n.channel_id = column_string(due, 6);
        found.emplace_back(sqlite3_column_int64(due, 0), std::move(n));
    }
    if (code != SQLITE_DONE) found.clear();
    return found;
}

result sqlite_store::mark_notification_shown(std::int64_t id) {
    sqlite3_bind_int64(mark_shown_.get(), 1, id);
    return step_done(mark_shown_.get(), "mark a notification shown");
}

std::optional<std::int64_t> sqlite_store::next_unshown_fire_time() {
    sqlite3_stmt* next = next_fire_time_.get();
    const reset_on_exit reset{next};
    if (sqlite3_step(next) != SQLITE_ROW || sqlite3_column_type(next, 0) == SQLITE_NULL) return std::nullopt;
    return sqlite3_column_int64(next, 0);
}

}  // namespace platform
