/*
 * Stores journal rows in tables inside a database that the store has already opened. Opening
 * checks an existing journal, moves it aside if it can't be read, creates missing tables and then
 * prepares four statements, which the later reads and writes reuse. The connection is borrowed:
 * the store closes it, after the statements here are finalized. Writing opens no transaction, so a
 * failure is returned for the store to roll back together with the rest of its save.
 */
#include "platform/real/sqlite_journal.h"

#include <sqlite3.h>

#include <cstdio>
#include <optional>

namespace platform {

namespace {

// The layout of the journal's tables, counted apart from the keys' layout.
constexpr int journal_version = 1;

// SQLite fills in id when an insert leaves it out, so rows sharing a minute still have an order.
constexpr const char* create_sql = R"sql(
CREATE TABLE journal (
    id INTEGER PRIMARY KEY,
    minute INTEGER NOT NULL,
    kind TEXT NOT NULL,
    details TEXT NOT NULL
);
CREATE INDEX journal_minute ON journal (minute);
CREATE TABLE journal_version (version INTEGER NOT NULL);
)sql";

// Runs several statements in turn and stops at the first that fails. Those before it stay done
// unless a surrounding transaction is rolled back.
bool exec(sqlite3* db, const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The first column of the first row as an integer; nullopt when there is none.
std::optional<std::int64_t> single_integer(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return std::nullopt;
    std::optional<std::int64_t> value;
    // SQLite columns can hold values of other types, so a version stored as text counts as
    // missing.
    if (sqlite3_step(raw) == SQLITE_ROW && sqlite3_column_type(raw, 0) == SQLITE_INTEGER)
        value = sqlite3_column_int64(raw, 0);
    sqlite3_finalize(raw);
    return value;
}

bool has_table(sqlite3* db, const char* name) {
    // The name goes into the SQL as it is, so it must not contain a quote.
    const std::string sql =
        std::string("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = '") + name + "'";
    return single_integer(db, sql.c_str()).value_or(0) > 0;
}

// Why the journal there cannot be read, or empty when it can.
std::string unreadable(sqlite3* db) {
    const std::optional<std::int64_t> version = single_integer(db, "SELECT version FROM journal_version LIMIT 1");
    if (!version) return "its version is missing";
    if (*version > journal_version) return "it was written by a newer version of Durnhollow";
    // Passing rows have minutes that fit the 32-bit cast in load. A NULL is counted too, since its
    // typeof is 'null'.
    const std::optional<std::int64_t> unsound = single_integer(
        db,
        "SELECT count(*) FROM journal WHERE typeof(minute) != 'integer' OR minute NOT BETWEEN -2147483648 AND "
        "2147483647 OR typeof(kind) != 'text' OR typeof(details) != 'text'");
    // The query can't even be prepared when a column is missing, for example.
    if (!unsound) return "its table is not a journal";
    if (*unsound > 0) return "it is damaged (" + std::to_string(*unsound) + " rows hold no minute, kind or details)";
    return {};
}

std::string column_string(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) return {};
    // The length is asked for after the text, because fetching the text may convert the value and
    // change its size.
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

}  // namespace

void sqlite_journal::statement_deleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

result sqlite_journal::open(sqlite3* db, const std::string& place, log* notes) {
    db_ = db;
    place_ = place;
    const auto fail = [&](const char* doing) {
        // Copied before the ROLLBACK, which would replace the connection's message.
        const std::string why = sqlite3_errmsg(db_);
        exec(db_, "ROLLBACK");
        return result::failure(std::string("could not ") + doing + " (saved game " + place_ + "): " + why);
    };
    // Checking, renaming and creating share one transaction, so a failure halfway leaves the old
    // journal under its own name.
    if (!exec(db_, "BEGIN IMMEDIATE")) return fail("open the journal");
    if (has_table(db_, "journal")) {
        if (const std::string why = unreadable(db_); !why.empty()) {
            // Kept in the file under a free name, never deleted.
            int n = 1;
            while (has_table(db_, ("journal_set_aside_" + std::to_string(n)).c_str())) ++n;
            // With journal_set_aside_1 taken, n stops at 2 and the tables become
            // journal_set_aside_2 and journal_set_aside_2_version.
            const std::string aside = "journal_set_aside_" + std::to_string(n);
            // An index follows its renamed table but keeps its own name, which would make the
            // CREATE INDEX below fail.
            if (!exec(db_, "DROP INDEX IF EXISTS journal_minute; ALTER TABLE journal RENAME TO " + aside))
                return fail("set the journal aside");
            // The version table may be absent, which is one reason for being here.
            if (has_table(db_, "journal_version") &&
                !exec(db_, "ALTER TABLE journal_version RENAME TO " + aside + "_version"))
                return fail("set the journal aside");
            const std::string line = "the journal of the saved game " + place_ + " cannot be read (" + why +
                                     "); it was set aside in the same file as the table " + aside +
                                     " and a new journal was started";
            if (notes != nullptr)
                notes->warning(line);
            else
                std::fprintf(stderr, "%s\n", line.c_str());
        }
    }
    // Asked again, because the journal may just have been renamed.
    if (!has_table(db_, "journal")) {
        if (!exec(db_, create_sql) ||
            !exec(db_, "INSERT INTO journal_version (version) VALUES (" + std::to_string(journal_version) + ")"))
            return fail("create the journal");
    }
    if (!exec(db_, "COMMIT")) return fail("open the journal");

    // Prepared only now, since preparing fails while the tables don't exist.
    const std::pair<statement*, const char*> all[] = {
        {&append_, "INSERT INTO journal (minute, kind, details) VALUES (?1, ?2, ?3)"},
        {&drop_before_, "DELETE FROM journal WHERE minute < ?1"},
        {&clear_, "DELETE FROM journal"},
        {&load_all_, "SELECT minute, kind, details FROM journal ORDER BY minute, id"},
    };
    for (const auto& [target, sql] : all) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK)
            return fail("open the journal");
        target->reset(raw);
    }
    return result::success();
}

// Must run before the store calls sqlite3_close, which refuses to close while prepared statements
// remain.
void sqlite_journal::close() {
    append_.reset();
    drop_before_.reset();
    clear_.reset();
    load_all_.reset();
    db_ = nullptr;
}

result sqlite_journal::step_done(sqlite3_stmt* query, const char* doing) {
    const int code = sqlite3_step(query);
    result outcome = code == SQLITE_DONE ? result::success()
                                         : result::failure(std::string("could not ") + doing + " (saved game " +
                                                           place_ + "): " + sqlite3_errmsg(db_));
    // Reset only after the error text is taken, leaving the statement ready for its next use even
    // after a failure.
    sqlite3_reset(query);
    // Drops the pointers to the row's text, which the caller may free afterwards.
    sqlite3_clear_bindings(query);
    return outcome;
}

result sqlite_journal::load(std::vector<journal_row>& out) {
    out.clear();
    if (!load_all_) return result::failure("the journal of the saved game " + place_ + " is not open");
    sqlite3_stmt* all = load_all_.get();
    int code;
    while ((code = sqlite3_step(all)) == SQLITE_ROW)
        out.push_back(
            {static_cast<std::int32_t>(sqlite3_column_int64(all, 0)), column_string(all, 1), column_string(all, 2)});
    sqlite3_reset(all);
    if (code != SQLITE_DONE) {
        // A read that breaks off returns no rows rather than a partial journal.
        out.clear();
        return result::failure("could not read the journal (saved game " + place_ + "): " + sqlite3_errmsg(db_));
    }
    return result::success();
}

result sqlite_journal::write(const change_set& changes) {
    // Deletions come before the appends, so rows added in the same change set survive a clear.
    if (changes.journal_clear) {
        if (result done = step_done(clear_.get(), "save the journal"); !done) return done;
    }
    if (changes.journal_drop_before) {
        // The limit itself is kept: with 100, minute 99 is deleted and minute 100 stays.
        sqlite3_bind_int(drop_before_.get(), 1, *changes.journal_drop_before);
        if (result done = step_done(drop_before_.get(), "save the journal"); !done) return done;
    }
    for (const journal_row& row : changes.journal_appends) {
        sqlite3_stmt* append = append_.get();
        sqlite3_bind_int(append, 1, row.minute);
        // SQLITE_STATIC: the row outlives the step.
        sqlite3_bind_text(append, 2, row.kind.data(), static_cast<int>(row.kind.size()), SQLITE_STATIC);
        sqlite3_bind_text(append, 3, row.details.data(), static_cast<int>(row.details.size()), SQLITE_STATIC);
        if (result done = step_done(append, "save the journal"); !done) return done;
    }
    return result::success();
}

}  // namespace platform
