#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string_view>

#include "platform/real/sqlite_store.h"
#include "tests/unit/failing_disk.h"
#include "tests/unit/sync_counting_disk.h"
#include "tests/unit/temp_folder.h"

namespace {

using platform::change_set;
using platform::result;
using platform::sqlite_store;
using platform::stored_entry;
using platform::stored_value;
using testing::HasSubstr;
using testing::Not;

struct recording_log final : platform::log {
    std::vector<std::string> lines;
    void write(platform::log_level, std::string_view line) override { lines.emplace_back(line); }
};

class sqlite_store_test : public testing::Test {
protected:
    temp_folder temp_{"durnhollow-store"};
    const std::filesystem::path folder_ = temp_.path();
    const std::filesystem::path file_ = folder_ / "saves" / "game.sqlite";  // the folder is made on open

    std::unique_ptr<sqlite_store> open_ok() {
        result outcome;
        auto store = sqlite_store::open(file_, outcome);
        EXPECT_TRUE(outcome.ok) << outcome.error;
        EXPECT_NE(store, nullptr);
        return store;
    }

    static std::map<std::string, stored_value> contents(sqlite_store& store) {
        std::vector<stored_entry> entries;
        const result loaded = store.load(entries);
        EXPECT_TRUE(loaded.ok) << loaded.error;
        std::map<std::string, stored_value> by_key;
        for (auto& e : entries) by_key.emplace(e.key, e.value);
        return by_key;
    }
};

std::string bytes_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void new_store(const std::filesystem::path& file) {
    result outcome;
    EXPECT_NE(sqlite_store::open(file, outcome), nullptr) << outcome.error;
}

std::vector<std::filesystem::path> files_in(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

void run_sql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST_F(sqlite_store_test, keeps_both_kinds_across_reopen) {
    const std::string odd_text("nul\0inside, ünïcode, 'quotes'", 30);
    {
        auto store = open_ok();
        EXPECT_THAT(contents(*store), testing::IsEmpty());
        change_set first;
        first.writes = {{"gold", std::int32_t{2147483647}},
                        {"debt", std::int32_t{-2147483647 - 1}},
                        {"name", odd_text},
                        {"empty", std::string()},
                        {"turns", std::int32_t{7}},
                        {"gone", std::int32_t{1}}};
        ASSERT_TRUE(store->commit(first).ok);
        // A key may change kind; a deleted key disappears.
        change_set second;
        second.writes = {{"turns", std::string("seven")}, {"name", odd_text}};
        second.deletes = {"gone", "never-there"};
        ASSERT_TRUE(store->commit(second).ok);
        EXPECT_EQ(store->location(), file_.string());
    }
    auto reopened = open_ok();
    const std::map<std::string, stored_value> expected{{"gold", std::int32_t{2147483647}},
                                                       {"debt", std::int32_t{-2147483647 - 1}},
                                                       {"name", odd_text},
                                                       {"empty", std::string()},
                                                       {"turns", std::string("seven")}};
    EXPECT_EQ(contents(*reopened), expected);
}

TEST_F(sqlite_store_test, clear_all_and_writes_land_in_one_commit) {
    auto store = open_ok();
    change_set before;
    before.writes = {{"a", std::int32_t{1}}, {"b", std::string("two")}};
    ASSERT_TRUE(store->commit(before).ok);

    change_set restart;
    restart.clear_all = true;
    restart.writes = {{"b", std::int32_t{3}}, {"c", std::string("new")}};
    restart.deletes = {"c"};  // deletes come before writes in one change set
    ASSERT_TRUE(store->commit(restart).ok);
    const std::map<std::string, stored_value> expected{{"b", std::int32_t{3}}, {"c", std::string("new")}};
    EXPECT_EQ(contents(*store), expected);
}

TEST_F(sqlite_store_test, own_entries_are_kept_beside_the_keys_and_wiped_with_them) {
    const auto own_of = [](sqlite_store& store) {
        std::vector<stored_entry> entries;
        EXPECT_TRUE(store.load_own(entries).ok);
        std::map<std::string, stored_value> by_name;
        for (auto& e : entries) by_name.emplace(e.key, e.value);
        return by_name;
    };
    {
        auto store = open_ok();
        change_set frame;
        frame.writes = {{"report1back", std::int32_t{5}}};  // a key of that name is another thing
        frame.own_writes = {{"report1back", std::int32_t{29001000}}, {"report2back", std::int32_t{7}}};
        ASSERT_TRUE(store->commit(frame).ok);
        change_set next;
        next.own_writes = {{"report2back", std::int32_t{8}}};
        ASSERT_TRUE(store->commit(next).ok);  // a change of our own alone is a commit too
    }
    auto reopened = open_ok();
    const std::map<std::string, stored_value> own{{"report1back", std::int32_t{29001000}},
                                                  {"report2back", std::int32_t{8}}};
    EXPECT_EQ(own_of(*reopened), own);
    EXPECT_EQ(contents(*reopened), (std::map<std::string, stored_value>{{"report1back", std::int32_t{5}}}));

    change_set wipe;
    wipe.clear_all = true;
    wipe.own_writes = {{"report3back", std::int32_t{1}}};
    ASSERT_TRUE(reopened->commit(wipe).ok);
    EXPECT_EQ(own_of(*reopened), (std::map<std::string, stored_value>{{"report3back", std::int32_t{1}}}));
    EXPECT_THAT(contents(*reopened), testing::IsEmpty());
}

TEST_F(sqlite_store_test, a_store_of_the_first_layout_gains_the_own_table_and_keeps_its_keys) {
    {
        auto store = open_ok();
        change_set frame;
        frame.writes = {{"food", std::int32_t{111}}};
        ASSERT_TRUE(store->commit(frame).ok);
    }
    run_sql(file_, "DROP TABLE own_entries; PRAGMA user_version = 1;");
    auto upgraded = open_ok();
    ASSERT_NE(upgraded, nullptr);
    EXPECT_EQ(contents(*upgraded), (std::map<std::string, stored_value>{{"food", std::int32_t{111}}}));
    change_set frame;
    frame.own_writes = {{"report1back", std::int32_t{3}}};
    ASSERT_TRUE(upgraded->commit(frame).ok);
    std::vector<stored_entry> own;
    ASSERT_TRUE(upgraded->load_own(own).ok);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].key, "report1back");
}

TEST_F(sqlite_store_test, empty_commit_touches_nothing) {
    auto store = open_ok();
    change_set one;
    one.writes = {{"k", std::int32_t{1}}};
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    const auto sql = [&](const char* text) { return sqlite3_exec(other, text, nullptr, nullptr, nullptr); };
    // data_version, seen from another connection, moves only when something is committed.
    const auto data_version = [&] {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(other, "PRAGMA data_version", -1, &query, nullptr);
        sqlite3_step(query);
        const auto version = sqlite3_column_int64(query, 0);
        sqlite3_finalize(query);
        return version;
    };
    const auto start = data_version();
    ASSERT_TRUE(store->commit(change_set{}).ok);
    EXPECT_EQ(data_version(), start);
    ASSERT_TRUE(store->commit(one).ok);
    EXPECT_NE(data_version(), start);

    // While someone else holds the write lock, an empty commit still succeeds
    // (it opens no transaction) and a real one fails, saying where.
    ASSERT_EQ(sql("BEGIN IMMEDIATE"), SQLITE_OK);
    EXPECT_TRUE(store->commit(change_set{}).ok);
    change_set two;
    two.writes = {{"k", std::int32_t{2}}};
    const result blocked = store->commit(two);
    EXPECT_FALSE(blocked.ok);
    EXPECT_THAT(blocked.error, HasSubstr(file_.string()));
    ASSERT_EQ(sql("ROLLBACK"), SQLITE_OK);
    EXPECT_EQ(contents(*store), (std::map<std::string, stored_value>{{"k", std::int32_t{1}}}));
    ASSERT_TRUE(store->commit(two).ok);
    sqlite3_close(other);
}

// What the first save of a session would wait for on the disk (the
// write-ahead log's header, and the folder the log is made in) is synced
// while the store opens, before the game draws: the saves of the frames after
// it sync nothing, for a new store and for one opened again.
TEST_F(sqlite_store_test, saves_after_the_open_wait_for_no_disk_sync) {
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "a store opened again" : "a new store");
        const sync_counting_disk disk;
        auto store = open_ok();
        const int at_open = sync_counting_disk::syncs();
        // The log's start; a new store is built unsynced and synced once by hand.
        EXPECT_LE(at_open, 1);
        for (std::int32_t minute = 1; minute <= 3; ++minute) {
            change_set frame;
            frame.writes = {{"minute", minute}};
            ASSERT_TRUE(store->commit(frame).ok);
        }
        EXPECT_EQ(sync_counting_disk::syncs(), at_open);
        EXPECT_EQ(contents(*store), (std::map<std::string, stored_value>{{"minute", std::int32_t{3}}}));
    }
}

TEST_F(sqlite_store_test, second_open_is_refused_while_the_first_lives) {
    auto first = open_ok();
    result outcome;
    bool recoverable = true;
    EXPECT_EQ(sqlite_store::open(file_, outcome, nullptr, &recoverable), nullptr);
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(recoverable);
    EXPECT_THAT(outcome.error, HasSubstr("already running"));
    EXPECT_THAT(outcome.error, HasSubstr(file_.string()));

    first.reset();
    EXPECT_NE(sqlite_store::open(file_, outcome), nullptr) << outcome.error;
}

// Files that are there but are not a readable store: refused, named, and left byte for byte as they were.
TEST_F(sqlite_store_test, refuses_foreign_or_broken_files_without_touching_them) {
    struct case_t {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* says;
        // Damaged or not a store: a backup may take its place.
        bool recoverable = true;
    };
    // A store of ours whose table lost its checks, then given a row they would have refused.
    const auto edited = [](const std::string& insert) {
        return [insert](const std::filesystem::path& f) {
            new_store(f);
            run_sql(f,
                    "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = 'CREATE TABLE entries (key TEXT "
                    "PRIMARY KEY NOT NULL, kind TEXT, int_value INTEGER, text_value TEXT) WITHOUT ROWID' WHERE name "
                    "= 'entries';");
            run_sql(f, insert);
        };
    };
    const auto write_bytes = [](const std::string& bytes) {
        return [bytes](const std::filesystem::path& f) { std::ofstream(f, std::ios::binary) << bytes; };
    };
    const case_t cases[] = {
        {"garbage", write_bytes(std::string(5000, '\x7f') + "not a database"), "not a database file"},
        {"empty", write_bytes(""), "not a database file"},
        {"other program's database",
         [](const std::filesystem::path& f) {
             run_sql(f, "CREATE TABLE recipes (name TEXT); INSERT INTO recipes VALUES ('soup');");
         },
         "another program"},
        {"our mark but no tables",
         [](const std::filesystem::path& f) {
             run_sql(f, "PRAGMA application_id = 1146244680; CREATE TABLE other (x);");
         },
         "tables"},
        {"newer version",
         [](const std::filesystem::path& f) {
             run_sql(f, "PRAGMA application_id = 1146244680; PRAGMA user_version = 99; CREATE TABLE other (x);");
         },
         "newer version", false},
        {"index out of step with its table",  // a quick check passes this one
         [](const std::filesystem::path& f) {
             {
                 result outcome;
                 auto store = sqlite_store::open(f, outcome);
                 ASSERT_NE(store, nullptr) << outcome.error;
                 ASSERT_TRUE(store->add_notification({"a", "", 100, "", "", ""}).ok);
                 ASSERT_TRUE(store->add_notification({"b", "", 200, "", "", ""}).ok);
             }
             run_sql(f,
                     "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = 'CREATE INDEX "
                     "notifications_unshown ON notifications (fire_time, shown)' WHERE name = "
                     "'notifications_unshown';");
         },
         "damaged"},
        {"damaged store",
         [](const std::filesystem::path& f) {
             {
                 result outcome;
                 auto store = sqlite_store::open(f, outcome);
                 ASSERT_NE(store, nullptr) << outcome.error;
                 change_set many;
                 for (int i = 0; i < 300; ++i)
                     many.writes.push_back({"key" + std::to_string(i), std::string(100, 'x')});
                 ASSERT_TRUE(store->commit(many).ok);
             }
             std::filesystem::remove(std::filesystem::path(f) += ".lock");
             std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
             io.seekp(4096 + 8);  // into the second page
             io << std::string(200, '\xee');
         },
         "damaged"},
        // Edited by hand without the table's check.
        {"an integer past 32 bits", edited("INSERT INTO entries VALUES ('food', 'int', 1099511627781, NULL)"),
         "damaged (the key \"food\""},
        {"text in an integer key", edited("INSERT INTO entries VALUES ('food', 'int', 'plenty', NULL)"),
         "damaged (the key \"food\""},
        {"a number in a text key", edited("INSERT INTO entries VALUES ('wall', 'text', NULL, x'05')"),
         "damaged (the key \"wall\""},
        {"no kind at all", edited("INSERT INTO entries VALUES ('food', NULL, 5, NULL)"), "damaged (the key \"food\""},
        {"newer version, in the log too",
         [](const std::filesystem::path& f) {
             new_store(f);
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(f.c_str(), &db), SQLITE_OK);
             sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
             EXPECT_EQ(sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr), SQLITE_OK);
             sqlite3_close(db);
         },
         "newer version", false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = folder_ / (std::string(c.name) + ".sqlite");
        c.make(file);
        const std::string before = bytes_of(file);
        const std::vector<std::filesystem::path> around = files_in(folder_);

        result outcome;
        bool recoverable = !c.recoverable;
        EXPECT_EQ(sqlite_store::open(file, outcome, nullptr, &recoverable), nullptr);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(recoverable, c.recoverable);
        EXPECT_THAT(outcome.error, HasSubstr(c.says));
        EXPECT_THAT(outcome.error, HasSubstr(file.string()));
        EXPECT_THAT(outcome.error, Not(HasSubstr("\n")));
        EXPECT_EQ(bytes_of(file), before);
        // Nothing made beside it either (no empty -wal, no -shm).
        EXPECT_EQ(files_in(folder_), around);
    }

    result outcome;
    std::filesystem::create_directories(folder_ / "a-folder");
    EXPECT_EQ(sqlite_store::open(folder_ / "a-folder", outcome), nullptr);
    EXPECT_THAT(outcome.error, HasSubstr("not a file"));
}

TEST_F(sqlite_store_test, a_store_without_permission_is_refused_with_the_reason) {
    if (geteuid() == 0) GTEST_SKIP() << "root may read and write every file";
    { open_ok(); }
    for (const auto perms : {std::filesystem::perms::none, std::filesystem::perms::owner_read}) {
        SCOPED_TRACE(perms == std::filesystem::perms::none ? "unreadable" : "read-only");
        std::filesystem::permissions(file_, perms);
        result outcome;
        EXPECT_EQ(sqlite_store::open(file_, outcome), nullptr);
        EXPECT_THAT(outcome.error, HasSubstr("Permission denied"));
        EXPECT_THAT(outcome.error, HasSubstr(file_.string()));
    }
}

// A full disk or a failing disk says nothing about the saved game: the
// player must not be told it is damaged, and it must be left as it was.
TEST_F(sqlite_store_test, full_and_failing_disks_are_not_called_damage) {
    { open_ok(); }
    const std::string before = bytes_of(file_);
    struct case_t {
        const char* name;
        failing_disk::where at;
        int code;
        int error;
        const char* says;
    };
    const case_t cases[] = {
        {"read error", failing_disk::where::main_reads, SQLITE_IOERR_READ, EIO, "input/output error"},
        {"shared memory on a full disk", failing_disk::where::shm_map, SQLITE_IOERR_SHMSIZE, ENOSPC,
         "cannot open the saved game"},  // making the shared memory is a write: no "cannot read"
        {"shared memory on a full disk, in words", failing_disk::where::shm_map, SQLITE_IOERR_SHMSIZE, ENOSPC,
         "the disk is full"},
        {"shared memory on a failing disk", failing_disk::where::shm_map, SQLITE_IOERR_SHMMAP, EIO,
         "input/output error"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        result outcome;
        bool recoverable = true;
        {
            const failing_disk disk(c.at, c.code, c.error);
            EXPECT_EQ(sqlite_store::open(file_, outcome, nullptr, &recoverable), nullptr);
        }
        EXPECT_FALSE(recoverable);
        EXPECT_THAT(outcome.error, HasSubstr(c.says));
        EXPECT_THAT(outcome.error, HasSubstr(file_.string()));
        EXPECT_THAT(outcome.error, Not(HasSubstr("damaged")));
        EXPECT_EQ(bytes_of(file_), before);
    }
    // And once the disk is well again, the store is all there.
    open_ok();
}

TEST_F(sqlite_store_test, a_new_store_on_a_full_disk_leaves_nothing_behind) {
    result outcome;
    {
        const failing_disk disk(failing_disk::where::writes, SQLITE_FULL, ENOSPC);
        EXPECT_EQ(sqlite_store::open(file_, outcome), nullptr);
    }
    EXPECT_THAT(outcome.error, HasSubstr("the disk is full"));
    EXPECT_THAT(outcome.error, HasSubstr(file_.string()));
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(file_.parent_path())) left.push_back(entry.path());
    EXPECT_THAT(left, testing::IsEmpty());
    open_ok();
}

// The write-ahead log of a game whose store was deleted must not be applied
// to the new store: that would bring back the old game, or a damaged store.
TEST_F(sqlite_store_test, a_stale_write_ahead_log_is_moved_aside_not_applied) {
    std::filesystem::path wal = file_;
    wal += "-wal";
    std::filesystem::path shm = file_;
    shm += "-shm";
    std::string old_wal;
    {
        auto old_game = open_ok();
        change_set values;
        values.writes = {{"gold", std::int32_t{999}}, {"name", std::string("old game")}};
        ASSERT_TRUE(old_game->commit(values).ok);
        // What a crash leaves: the commit sits in the log, not yet in the store.
        old_wal = bytes_of(wal);
        ASSERT_FALSE(old_wal.empty());
        std::filesystem::copy_file(shm, folder_ / "shm-copy");
    }
    std::filesystem::remove(file_);
    std::ofstream(wal, std::ios::binary) << old_wal;
    std::filesystem::copy_file(folder_ / "shm-copy", shm);

    recording_log log;
    result outcome;
    auto store = sqlite_store::open(file_, outcome, &log);
    ASSERT_NE(store, nullptr) << outcome.error;
    EXPECT_THAT(contents(*store), testing::IsEmpty());

    std::filesystem::path wal_aside = wal;
    wal_aside += ".orphan";
    std::filesystem::path shm_aside = shm;
    shm_aside += ".orphan";
    EXPECT_EQ(bytes_of(wal_aside), old_wal);  // kept, byte for byte
    EXPECT_TRUE(std::filesystem::exists(shm_aside));
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_THAT(log.lines[0], HasSubstr(wal_aside.string()));
    EXPECT_THAT(log.lines[1], HasSubstr(shm_aside.string()));

    // A second time, an earlier orphan is not overwritten.
    store.reset();
    std::filesystem::remove(file_);
    std::ofstream(wal, std::ios::binary) << "another one";
    ASSERT_NE(sqlite_store::open(file_, outcome, &log), nullptr) << outcome.error;
    EXPECT_EQ(bytes_of(wal_aside), old_wal);
    std::filesystem::path second = wal_aside;
    second += ".2";
    EXPECT_EQ(bytes_of(second), "another one");
}

// The lock belongs to the file on disk, whatever path leads to it.
TEST_F(sqlite_store_test, another_path_to_the_same_file_is_refused_too) {
    auto first = open_ok();
    const std::filesystem::path hard_link = folder_ / "linked.sqlite";
    std::filesystem::create_hard_link(file_, hard_link);
    std::filesystem::create_directory_symlink(file_.parent_path(), folder_ / "alias");
    for (const std::filesystem::path& other : {hard_link, folder_ / "alias" / file_.filename()}) {
        SCOPED_TRACE(other.string());
        result outcome;
        EXPECT_EQ(sqlite_store::open(other, outcome), nullptr);
        EXPECT_THAT(outcome.error, HasSubstr("already running"));
    }
    // Another process sees the lock on the file itself.
    EXPECT_EXIT(
        {
            result outcome;
            const bool opened = sqlite_store::open(hard_link, outcome) != nullptr;
            std::fprintf(stderr, "%s\n", outcome.error.c_str());
            std::_Exit(opened ? 0 : 3);
        },
        testing::ExitedWithCode(3), "already running");
    // The refusals took nothing from the first game.
    change_set still;
    still.writes = {{"k", std::int32_t{1}}};
    EXPECT_TRUE(first->commit(still).ok);
}

// Each name of a file keeps its own write-ahead log: a game killed under one
// name would undo, at its next open, what a game saved under the other.
TEST_F(sqlite_store_test, a_store_with_a_second_name_is_refused_until_it_has_one) {
    {
        auto store = open_ok();
        change_set food;
        food.writes = {{"food", std::int32_t{111}}};
        ASSERT_TRUE(store->commit(food).ok);
    }
    const std::filesystem::path hard_link = folder_ / "linked.sqlite";
    std::filesystem::create_hard_link(file_, hard_link);
    const std::string before = bytes_of(file_);
    for (const std::filesystem::path& name : {file_, hard_link}) {
        SCOPED_TRACE(name.string());
        const std::vector<std::filesystem::path> around = files_in(file_.parent_path());
        result outcome;
        EXPECT_EQ(sqlite_store::open(name, outcome), nullptr);
        EXPECT_THAT(outcome.error, HasSubstr(name.string()));
        EXPECT_THAT(outcome.error, HasSubstr("2 names on disk (hard links)"));
        EXPECT_THAT(outcome.error, HasSubstr("remove the others"));
        EXPECT_EQ(bytes_of(file_), before);
        EXPECT_EQ(files_in(file_.parent_path()), around);
    }
    std::filesystem::remove(file_);
    result outcome;
    auto store = sqlite_store::open(hard_link, outcome);
    ASSERT_NE(store, nullptr) << outcome.error;
    EXPECT_EQ(contents(*store).at("food"), stored_value{std::int32_t{111}});
}

// SQLite would take a pipe for its shared memory and then blame the disk.
TEST_F(sqlite_store_test, a_companion_that_is_no_regular_file_is_named_not_blamed_on_the_disk) {
    { open_ok(); }
    struct case_t {
        const char* suffix;
        std::function<void(const std::filesystem::path&)> make;
        const char* says;
    };
    const case_t cases[] = {
        {"-shm", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "a named pipe"},
        {"-wal", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }, "a folder"},
        {"-wal", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/null", p); },
         "a symbolic link"},
    };
    for (const case_t& c : cases) {
        std::filesystem::path beside = file_;
        beside += c.suffix;
        SCOPED_TRACE(c.says);
        c.make(beside);
        result outcome;
        EXPECT_EQ(sqlite_store::open(file_, outcome), nullptr);
        EXPECT_THAT(outcome.error, HasSubstr(beside.string() + " beside it is not a regular file (" + c.says));
        EXPECT_THAT(outcome.error, Not(HasSubstr("input/output")));
        std::filesystem::remove(beside);
    }
    open_ok();
}

TEST_F(sqlite_store_test, notifications_wait_until_due_and_stay_shown) {
    {
        auto store = open_ok();
        EXPECT_EQ(store->next_unshown_fire_time(), std::nullopt);
        ASSERT_TRUE(store->add_notification({"late", "third", 300, "s", "l", "raids"}).ok);
        ASSERT_TRUE(store->add_notification({"early", "first", 100, "s1", "l1", "farms"}).ok);
        ASSERT_TRUE(store->add_notification({"middle", "second", 200, "", "", ""}).ok);
        EXPECT_EQ(store->next_unshown_fire_time(), 100);
        EXPECT_THAT(store->unshown_notifications_due(99), testing::IsEmpty());

        const auto due = store->unshown_notifications_due(100);
        ASSERT_EQ(due.size(), 1u);
        const platform::local_notification& n = due[0].second;
        EXPECT_EQ(std::tie(n.title, n.text, n.fire_time, n.small_icon, n.large_icon, n.channel_id),
                  std::make_tuple("early", "first", 100, "s1", "l1", "farms"));
        ASSERT_TRUE(store->mark_notification_shown(due[0].first).ok);
        EXPECT_EQ(store->next_unshown_fire_time(), 200);
    }
    auto store = open_ok();
    const auto due = store->unshown_notifications_due(1000);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].second.title, "middle");
    EXPECT_EQ(due[1].second.title, "late");
}

}  // namespace
