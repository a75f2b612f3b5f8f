/*
 * Tests the journal that sqlite_store keeps in the same database file as the game's keys. A
 * change_set carries key writes and journal changes into one commit, and load and load_journal
 * read the two back. The helper struct opens the store and can also reach the file through plain
 * SQLite, to spoil it or to count rows; the tests close the store before they do that.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/real/sqlite_store.h"
#include "tests/unit/temp_folder.h"

namespace {

using platform::change_set;
using platform::journal_row;
using platform::result;
using platform::sqlite_store;

// Keeps warnings and drops the other levels. The line is copied, since a string_view does not own
// its text.
struct warnings_log final : platform::log {
    std::vector<std::string> warnings;
    void write(platform::log_level level, std::string_view line) override {
        if (level == platform::log_level::warning) warnings.emplace_back(line);
    }
};

// The order of the members matters: file is built from dir. The store gets a pointer to log, so a
// store from open() must be gone before this struct is.
struct journal_file {
    temp_folder dir{"durnhollow-journal"};
    std::filesystem::path file = dir / "durnhollow.db";
    warnings_log log;

    std::unique_ptr<sqlite_store> open() {
        result outcome;
        auto store = sqlite_store::open(file, outcome, &log);
        EXPECT_TRUE(outcome.ok) << outcome.error;
        return store;
    }
    // Runs sql on the closed file, as another program would.
    void edit(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // Returns -1 when the table is missing or the query fails, so that is not mistaken for an
    // empty table. The name is joined into the SQL because SQLite cannot bind a table name as a
    // parameter.
    std::int64_t count(const std::string& table) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_stmt* q = nullptr;
        std::int64_t n = -1;
        if (sqlite3_prepare_v2(db, ("SELECT count(*) FROM " + table).c_str(), -1, &q, nullptr) == SQLITE_OK &&
            sqlite3_step(q) == SQLITE_ROW)
            n = sqlite3_column_int64(q, 0);
        // The statement has to go before the connection, as sqlite3_close refuses while one is
        // open. Finalizing a null statement does nothing.
        sqlite3_finalize(q);
        sqlite3_close(db);
        return n;
    }
};

const std::vector<journal_row> two_rows = {{29'000'040, "upgrade", "building=farms level=2"},
                                           {29'000'100, "day", "day=2"}};

TEST(sqlite_journal, rows_go_with_the_keys_in_one_commit_and_come_back_in_order) {
    journal_file f;
    {
        auto store = f.open();
        ASSERT_TRUE(store);
        change_set changes;
        changes.writes.push_back({"food", 12});
        changes.journal_appends = {two_rows[1], two_rows[0]};
        ASSERT_TRUE(store->commit(changes).ok);
        change_set cut;
        // Falls between the two rows: minute 29,000,040 is dropped and 29,000,100 stays. A
        // change_set with nothing but a cut must not count as empty.
        cut.journal_drop_before = 29'000'050;
        ASSERT_FALSE(cut.empty());
        ASSERT_TRUE(store->commit(cut).ok);
    }
    // The first store was closed at the end of its block, so what is read now comes from the file.
    auto store = f.open();
    ASSERT_TRUE(store);
    std::vector<journal_row> rows;
    ASSERT_TRUE(store->load_journal(rows).ok);
    EXPECT_EQ(rows, std::vector<journal_row>{two_rows[1]});
    EXPECT_TRUE(f.log.warnings.empty());

    // An imported game's journal takes the place of the whole one, with its keys.
    change_set replaced;
    // Clearing must come before the writes and appends of the same commit; the other way round,
    // the new row would be wiped with the old ones.
    replaced.clear_all = true;
    replaced.writes.push_back({"food", 3});
    replaced.journal_clear = true;
    replaced.journal_appends = {two_rows[0]};
    change_set only_clear;
    only_clear.journal_clear = true;
    ASSERT_FALSE(only_clear.empty());
    ASSERT_TRUE(store->commit(replaced).ok);
    // rows still holds the result of the earlier load, so this also shows that load_journal
    // replaces the contents and does not add to them.
    ASSERT_TRUE(store->load_journal(rows).ok);
    EXPECT_EQ(rows, std::vector<journal_row>{two_rows[0]});
}

TEST(sqlite_journal, a_journal_it_cannot_read_is_set_aside_with_a_warning_and_the_game_goes_on) {
    // Three ways to spoil the journal: a version number that is too high, a minute that is text,
    // and no version at all. said is what the warning must mention.
    const struct {
        const char* name;
        const char* sql;
        const char* said;
    } cases[] = {
        {"newer", "UPDATE journal_version SET version = 99", "newer version"},
        {"damaged", "INSERT INTO journal (minute, kind, details) VALUES ('soon', 'day', 'day=2')", "damaged"},
        {"no version", "DELETE FROM journal_version", "version is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal_file f;
        {
            auto store = f.open();
            ASSERT_TRUE(store);
            change_set changes;
            changes.writes.push_back({"food", 12});
            changes.journal_appends = two_rows;
            ASSERT_TRUE(store->commit(changes).ok);
        }
        f.edit(c.sql);
        auto store = f.open();
        ASSERT_TRUE(store);
        std::vector<journal_row> rows;
        // A spoilt journal is not an error to the caller: the load succeeds with no rows, and the
        // key saved beside it is still there.
        ASSERT_TRUE(store->load_journal(rows).ok);
        EXPECT_TRUE(rows.empty());
        std::vector<platform::stored_entry> keys;
        ASSERT_TRUE(store->load(keys).ok);
        EXPECT_EQ(keys.size(), 1U);
        ASSERT_EQ(f.log.warnings.size(), 1U);
        EXPECT_NE(f.log.warnings[0].find(c.said), std::string::npos) << f.log.warnings[0];
        EXPECT_NE(f.log.warnings[0].find("journal_set_aside_1"), std::string::npos) << f.log.warnings[0];
        // The new journal works, and the old rows are still in the file.
        change_set more;
        more.journal_appends = {two_rows[0]};
        EXPECT_TRUE(store->commit(more).ok);
        // Closes the store before count opens the file.
        store.reset();
        // Two rows were saved, and the damaged case adds a third. The new journal holds just the
        // row appended after the reopening.
        EXPECT_GE(f.count("journal_set_aside_1"), 2);
        EXPECT_EQ(f.count("journal"), 1);
    }
}

}  // namespace
