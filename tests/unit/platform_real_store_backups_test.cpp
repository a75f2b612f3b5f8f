#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/real/backup_keeper.h"
#include "platform/real/backup_rotation.h"
#include "platform/real/sqlite_store.h"
#include "platform/real/store_backup.h"
#include "platform/real/store_recovery.h"
#include "tests/unit/damaged_file.h"
#include "tests/unit/failing_disk.h"
#include "tests/unit/temp_folder.h"

namespace {

using platform::backup_keeper;
using platform::backup_rotation;
using platform::change_set;
using platform::result;
using platform::sqlite_store;
using platform::store_backup;
using platform::store_recovery;
using testing::HasSubstr;

constexpr std::int64_t hour = 3600;
constexpr std::int64_t day = 24 * hour;
// 25 December 2026, 21:00:00 UTC.
constexpr std::int64_t christmas_evening = 1'798'232'400;

struct warnings_log final : platform::log {
    std::vector<std::string> warnings;
    void write(platform::log_level level, std::string_view line) override {
        if (level == platform::log_level::warning) warnings.emplace_back(line);
    }
};

std::string bytes_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct saved_game {
    temp_folder dir{"durnhollow-backups"};
    std::filesystem::path file = dir / "durnhollow.db";
    std::filesystem::path backups = dir / "backups";
    warnings_log log;

    std::unique_ptr<sqlite_store> open() {
        result outcome;
        auto store = sqlite_store::open(file, outcome);
        EXPECT_TRUE(outcome.ok) << outcome.error;
        return store;
    }
    static void write(sqlite_store& store, std::int32_t food) {
        change_set changes;
        changes.writes.push_back({"food", food});
        ASSERT_TRUE(store.commit(changes).ok);
    }
    static std::int32_t food_in(sqlite_store& store) {
        std::vector<platform::stored_entry> entries;
        EXPECT_TRUE(store.load(entries).ok);
        for (const auto& e : entries)
            if (e.key == "food") return std::get<std::int32_t>(e.value);
        return -1;
    }
    std::filesystem::path backup_at(std::int64_t unix_seconds) const {
        return backups / backup_rotation::file_name(unix_seconds);
    }
    // Makes a backup of the game as it is now, stamped unix_seconds.
    void back_up(std::int64_t unix_seconds) const {
        const result made = store_backup::make(file, backup_at(unix_seconds));
        ASSERT_TRUE(made.ok) << made.error;
    }
};

TEST(backup_rotation, names_stand_for_their_time_and_nothing_else_counts) {
    EXPECT_EQ(backup_rotation::file_name(christmas_evening + 12), "durnhollow-20261225-210012.db");
    EXPECT_EQ(backup_rotation::stamp_of("durnhollow-20261225-210012.db"), christmas_evening + 12);
    for (const char* other : {"durnhollow-20261325-210012.db", "durnhollow-20261225-210012.db.partial",
                              "replaced-by-import-20261225-210012.txt", "durnhollow-2026122-2100120.db",
                              "durnhollow-20261225+210012.db", "durnhollow.db"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(backup_rotation::stamp_of(other), std::nullopt);
    }
}

TEST(backup_rotation, keeps_the_newest_of_the_last_24_hours_and_of_the_last_7_days) {
    // Every 20 minutes for ten days, newest last.
    std::vector<std::int64_t> stamps;
    for (std::int64_t t = christmas_evening - 10 * day; t <= christmas_evening; t += 20 * 60) stamps.push_back(t);
    std::vector<std::int64_t> gone = backup_rotation::to_delete(stamps);
    std::sort(gone.begin(), gone.end());
    std::vector<std::int64_t> kept;
    std::set_difference(stamps.begin(), stamps.end(), gone.begin(), gone.end(), std::back_inserter(kept));
    // Each of the 24 hours' newest (xx:40; the last hour holds only 21:00),
    // then the newest (23:40) of the five days before: the 24th's and the
    // 25th's are among the hours already.
    const std::int64_t midnight = christmas_evening - 21 * hour;
    std::vector<std::int64_t> expected;
    for (int d = 6; d >= 2; --d) expected.push_back(midnight - (d - 1) * day - 20 * 60);
    for (int h = 23; h >= 1; --h) expected.push_back(christmas_evening - h * hour + 40 * 60);
    expected.push_back(christmas_evening);
    EXPECT_EQ(kept, expected);
    // A few backups: nothing to delete.
    EXPECT_TRUE(backup_rotation::to_delete({christmas_evening, christmas_evening - day}).empty());
}

TEST(store_backup, a_backup_made_while_the_game_plays_holds_its_game_and_passes_the_check) {
    saved_game g;
    auto store = g.open();
    g.write(*store, 41);
    g.back_up(christmas_evening);
    g.write(*store, 42);  // the game goes on writing while the copy is kept
    ASSERT_TRUE(store_backup::check(g.backup_at(christmas_evening)).ok);
    // A plain file, nothing beside it.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(g.backups)) names.push_back(e.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{backup_rotation::file_name(christmas_evening)});
    store.reset();
    std::filesystem::rename(g.backup_at(christmas_evening), g.file);
    std::filesystem::remove(std::filesystem::path(g.file) += "-wal");
    std::filesystem::remove(std::filesystem::path(g.file) += "-shm");
    auto restored = g.open();
    ASSERT_TRUE(restored);
    EXPECT_EQ(saved_game::food_in(*restored), 41);
}

TEST(backup_keeper, backs_up_at_the_start_and_every_hour_and_rotates) {
    saved_game g;
    auto store = g.open();
    g.write(*store, 1);
    // Backups of ten days ago, which the rotation drops, and an import's
    // replaced game, which it never touches.
    for (int d = 8; d <= 10; ++d) g.back_up(christmas_evening - d * day);
    std::ofstream(g.backups / "replaced-by-import-20261201-000000.txt") << "durnhollow-save-1:x:0";
    backup_keeper keeper(g.file, g.backups, g.log);
    keeper.poll(christmas_evening);
    keeper.finish();
    EXPECT_TRUE(keeper.last().ok) << keeper.last().error;
    keeper.poll(christmas_evening + hour - 1);  // not yet
    EXPECT_FALSE(keeper.running());
    keeper.poll(christmas_evening + hour);
    keeper.finish();
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(g.backups)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{backup_rotation::file_name(christmas_evening - 10 * day),
                                               backup_rotation::file_name(christmas_evening - 9 * day),
                                               backup_rotation::file_name(christmas_evening - 8 * day),
                                               backup_rotation::file_name(christmas_evening),
                                               backup_rotation::file_name(christmas_evening + hour),
                                               "replaced-by-import-20261201-000000.txt"}))
        << "the days before are only three: all kept";
    EXPECT_TRUE(g.log.warnings.empty());
}

TEST(backup_keeper, a_full_disk_or_a_backups_folder_that_is_a_file_is_one_warning_and_the_game_plays_on) {
    const struct {
        const char* name;
        bool folder_is_a_file;
        const char* says;
    } cases[] = {
        {"full disk", false, "the disk is full"},
        {"folder is a file", true, "cannot make the backups folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        saved_game g;
        auto store = g.open();
        if (c.folder_is_a_file) std::ofstream(g.backups) << "in the way";
        backup_keeper keeper(g.file, g.backups, g.log);
        for (int h = 0; h < 3; ++h) {
            {
                std::optional<failing_disk> full;
                if (!c.folder_is_a_file) full.emplace(failing_disk::where::writes, SQLITE_FULL, ENOSPC);
                keeper.poll(christmas_evening + h * hour);
                keeper.finish();
            }
            EXPECT_FALSE(keeper.last().ok);
            g.write(*store, h);  // the game still saves
        }
        ASSERT_EQ(g.log.warnings.size(), 1U);
        EXPECT_THAT(g.log.warnings[0], HasSubstr(c.says));
        if (!c.folder_is_a_file) {
            EXPECT_TRUE(std::filesystem::is_empty(g.backups)) << "no partial copy is left";
        }
    }
}

TEST(store_recovery, a_damaged_store_is_moved_aside_and_the_newest_sound_backup_takes_its_place) {
    saved_game g;
    {
        auto store = g.open();
        g.write(*store, 10);
        g.back_up(christmas_evening - 2 * hour);
        g.write(*store, 20);
        g.back_up(christmas_evening - hour);
        g.write(*store, 30);
        g.back_up(christmas_evening);
    }
    damage(g.backup_at(christmas_evening));  // the newest backup is damaged too
    damage(g.file);
    const std::string damaged = bytes_of(g.file);
    result outcome;
    bool recoverable = false;
    EXPECT_EQ(sqlite_store::open(g.file, outcome, nullptr, &recoverable), nullptr);
    EXPECT_TRUE(recoverable) << outcome.error;

    std::vector<std::string> refused;
    const auto offer = store_recovery::newest_sound(g.backups, refused);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->backup, g.backup_at(christmas_evening - hour));
    ASSERT_EQ(refused.size(), 1U);
    EXPECT_THAT(refused[0], HasSubstr(g.backup_at(christmas_evening).string()));

    std::filesystem::path moved_to;
    const result restored = store_recovery::restore(g.file, offer->backup, christmas_evening + 60, moved_to);
    ASSERT_TRUE(restored.ok) << restored.error;
    EXPECT_EQ(moved_to, std::filesystem::path(g.file) += ".damaged-20261225-210100");
    EXPECT_EQ(bytes_of(moved_to), damaged) << "kept byte for byte, never deleted";
    auto store = g.open();
    ASSERT_TRUE(store);
    EXPECT_EQ(saved_game::food_in(*store), 20);
}

TEST(store_recovery, no_backup_is_offered_when_none_is_sound_and_the_caption_names_its_date) {
    saved_game g;
    std::vector<std::string> refused;
    EXPECT_FALSE(store_recovery::newest_sound(g.backups, refused));  // no folder at all
    EXPECT_TRUE(refused.empty());
    { g.open(); }
    g.back_up(christmas_evening);
    damage(g.backup_at(christmas_evening));
    EXPECT_FALSE(store_recovery::newest_sound(g.backups, refused));
    ASSERT_EQ(refused.size(), 1U);
    EXPECT_THAT(refused[0], HasSubstr(g.backup_at(christmas_evening).string()));

    const char* zone = std::getenv("TZ");
    const std::string was = zone != nullptr ? zone : "";
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(store_recovery::caption(christmas_evening - day), "Restore the game of 24 December, 21:00");
    EXPECT_EQ(store_recovery::caption(christmas_evening - 21 * hour + 5 * 60),
              "Restore the game of 25 December, 00:05");
    if (zone != nullptr)
        setenv("TZ", was.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace
