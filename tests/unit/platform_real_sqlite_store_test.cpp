#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "platform/real/sqlite_store.h"

namespace {

using platform::change_set;
using platform::result;
using platform::sqlite_store;
using platform::stored_entry;
using platform::stored_value;
using testing::HasSubstr;

class sqlite_store_test : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/durnhollow-store-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        file_ = folder_ / "saves" / "game.sqlite";  // the folder is made on open
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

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

    std::filesystem::path folder_;
    std::filesystem::path file_;
};

std::string bytes_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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

TEST_F(sqlite_store_test, second_open_is_refused_while_the_first_lives) {
    auto first = open_ok();
    result outcome;
    EXPECT_EQ(sqlite_store::open(file_, outcome), nullptr);
    EXPECT_FALSE(outcome.ok);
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
         "newer version"},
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
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = folder_ / (std::string(c.name) + ".sqlite");
        c.make(file);
        const std::string before = bytes_of(file);

        result outcome;
        EXPECT_EQ(sqlite_store::open(file, outcome), nullptr);
        EXPECT_FALSE(outcome.ok);
        EXPECT_THAT(outcome.error, HasSubstr(c.says));
        EXPECT_THAT(outcome.error, HasSubstr(file.string()));
        EXPECT_EQ(bytes_of(file), before);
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
