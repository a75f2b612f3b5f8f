/*
 * Opens saved games that are damaged, held by another store or sound, and checks which game comes
 * back, whether the player was asked and what became of the file. Each saved_game has food 20 in
 * its backup and 30 in the live file, so the number read back tells which was opened. The tests
 * damage files after that set-up, then open with a fixed time and an ask function that records its
 * questions. Bytes read beforehand are compared afterwards to show whether the file changed.
 */
#include "app/window/store_opening.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/fake/recording_log.h"
#include "platform/real/backup_rotation.h"
#include "platform/real/sqlite_store.h"
#include "platform/real/store_backup.h"
#include "platform/real/store_recovery.h"
#include "tests/unit/damaged_file.h"
#include "tests/unit/temp_folder.h"

namespace durnhollow {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// 25 December 2026, 21:00:00 UTC.
constexpr std::int64_t christmas_evening = 1'798'232'400;

// Binary mode keeps line ends as they are, so the comparison is byte for byte.
std::string bytes_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A saved game with food 20 backed up an hour ago, then food 30 written.
struct saved_game {
    // Declared first because members are initialised in order and the two paths below are built
    // from it.
    temp_folder dir{"durnhollow-opening"};
    std::filesystem::path file = dir / "durnhollow.db";
    std::filesystem::path backups = dir / "backups";
    std::int64_t backed_up_at = christmas_evening - 3600;

    // The backup is made between the two writes, which is what leaves it at 20. The store closes
    // when the constructor ends; left open, it would hold the file against the opening under test.
    saved_game() {
        platform::result outcome;
        const auto store = platform::sqlite_store::open(file, outcome);
        EXPECT_TRUE(store) << outcome.error;
        write(*store, 20);
        // The file name is the one place backed_up_at is put. The tests expect that hour in the
        // offer, though the backup file itself is written while the test runs.
        const platform::result made =
            platform::store_backup::make(file, backups / platform::backup_rotation::file_name(backed_up_at));
        EXPECT_TRUE(made.ok) << made.error;
        write(*store, 30);
    }
    static void write(platform::sqlite_store& store, std::int32_t food) {
        platform::change_set changes;
        changes.writes.push_back({"food", food});
        EXPECT_TRUE(store.commit(changes).ok);
    }
    // Gives -1 when there is no food entry, a value no test writes.
    static std::int32_t food_in(platform::sqlite_store& store) {
        std::vector<platform::stored_entry> entries;
        EXPECT_TRUE(store.load(entries).ok);
        for (const auto& e : entries)
            if (e.key == "food") return std::get<std::int32_t>(e.value);
        return -1;
    }
    // Looks in the game's own folder, not in backups. Directory order is unspecified, so a test
    // that expected more than one file would have to sort them.
    std::vector<std::filesystem::path> set_aside() const {
        std::vector<std::filesystem::path> out;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            if (entry.path().filename().string().starts_with("durnhollow.db.damaged-")) out.push_back(entry.path());
        return out;
    }
};

// What the player was asked, and what they answered.
struct asked {
    // The returned function holds a pointer to this object, so the object must outlive it. An
    // offer still empty afterwards shows the player was never asked.
    bool restore;
    std::optional<std::string> problem;
    std::optional<std::string> offer;
    store_opening::ask_function ask() {
        return [this](const std::string& p, const std::string& o) {
            problem = p;
            offer = o;
            return restore;
        };
    }
};

// A damaged game is offered the newest sound backup: restored, the damaged
// file kept aside byte for byte; declined, the file stays as it was.
TEST(store_opening, a_damaged_game_is_offered_its_backup_and_moved_aside_only_when_restored) {
    struct row {
        const char* name;
        std::optional<bool> answer;  // none: unattended, restored without asking
    };
    for (const row r :
         {row{"the player restores", true}, row{"the player quits", false}, row{"--restore-latest", std::nullopt}}) {
        SCOPED_TRACE(r.name);
        saved_game g;
        damage(g.file);
        const std::string damaged = bytes_of(g.file);
        // The unattended row has no answer, so it gets false here, but it is handed an empty
        // function instead of this player.
        asked player{r.answer.value_or(false), {}, {}};
        platform::recording_log log;
        store_opening::opened opened = store_opening::open(g.file, g.backups, christmas_evening, &log,
                                                           r.answer ? player.ask() : store_opening::ask_function());
        // True when there is an answer at all, even a no: both rows with a player must have been
        // asked.
        if (r.answer) {
            ASSERT_TRUE(player.offer);
            EXPECT_EQ(*player.offer, platform::store_recovery::caption(g.backed_up_at));
            EXPECT_THAT(*player.problem, HasSubstr(g.file.string()));
            // Restoring moves the file: the player is not told it stays untouched.
            EXPECT_THAT(*player.problem, Not(HasSubstr("untouched")));
        }
        // An empty optional is not equal to false, so this takes the row where the player quits
        // and lets the unattended one go on to the restore checks.
        if (r.answer == false) {
            EXPECT_FALSE(opened.store);
            EXPECT_TRUE(opened.declined);
            EXPECT_THAT(opened.outcome.error, EndsWith("The game was not restored."));
            EXPECT_EQ(bytes_of(g.file), damaged);
            EXPECT_TRUE(g.set_aside().empty());
            EXPECT_TRUE(opened.moved_aside.empty());
            continue;
        }
        ASSERT_TRUE(opened.store) << opened.outcome.error;
        EXPECT_FALSE(opened.declined);
        EXPECT_EQ(saved_game::food_in(*opened.store), 20) << "the backup's game";
        // Exactly one file was moved, and it is the one the result names.
        ASSERT_EQ(g.set_aside(), std::vector<std::filesystem::path>{opened.moved_aside});
        EXPECT_EQ(bytes_of(opened.moved_aside), damaged);
        ASSERT_FALSE(log.lines().empty());
        EXPECT_THAT(log.lines().back().text, HasSubstr(opened.moved_aside.string()));
    }
}

// The window opens the game first away from the player, answering no, then
// asks them in a second opening: a newer backup refused on the way to the
// one restored is told once, as the restore is made.
TEST(store_opening, a_backup_refused_before_the_one_restored_is_told_once) {
    saved_game g;
    // Backups stand at 20:00 and 20:30 for an opening at 21:00. The newer is tried first and
    // refused, so the older is the one offered.
    const std::filesystem::path newer = g.backups / platform::backup_rotation::file_name(g.backed_up_at + 1800);
    ASSERT_TRUE(platform::store_backup::make(g.file, newer).ok);
    damage(newer);
    damage(g.file);
    platform::recording_log log;
    asked probe{false, {}, {}};
    asked player{true, {}, {}};
    // The first opening declines, so the file stays in place and the second meets the same damage.
    EXPECT_TRUE(store_opening::open(g.file, g.backups, christmas_evening, &log, probe.ask()).declined);
    const store_opening::opened opened = store_opening::open(g.file, g.backups, christmas_evening, &log, player.ask());
    ASSERT_TRUE(opened.store) << opened.outcome.error;
    std::vector<std::string> refused;
    for (const auto& line : log.lines())
        if (line.text.starts_with("A backup was refused: ")) refused.push_back(line.text);
    // Both openings write to the same log, so a warning from the first as well would make two.
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_THAT(refused[0], HasSubstr(newer.string()));
}

// Nothing to offer, or a refusal a backup does not mend: the player is not
// asked, and the file is left as it is.
TEST(store_opening, without_a_sound_backup_or_for_another_refusal_nobody_is_asked_and_nothing_moves) {
    // One player serves all three blocks and would say yes, so a question asked by mistake would
    // restore a backup and change the file. The check after the blocks covers them together.
    asked player{true, {}, {}};
    {
        SCOPED_TRACE("no sound backup");
        saved_game g;
        damage(g.file);
        const std::filesystem::path damaged_backup = g.backups / platform::backup_rotation::file_name(g.backed_up_at);
        damage(damaged_backup);
        // An older one that is no saved game at all.
        const std::filesystem::path foreign = g.backups / platform::backup_rotation::file_name(g.backed_up_at - 3600);
        std::ofstream(foreign) << "not a saved game";
        const std::string damaged = bytes_of(g.file);
        platform::recording_log log;
        const store_opening::opened opened =
            store_opening::open(g.file, g.backups, christmas_evening, &log, player.ask());
        EXPECT_FALSE(opened.store);
        EXPECT_FALSE(opened.declined);
        EXPECT_THAT(opened.outcome.error, HasSubstr("No sound backup was found in " + g.backups.string()));
        EXPECT_EQ(bytes_of(g.file), damaged);
        EXPECT_TRUE(g.set_aside().empty());
        // One warning for each backup refused, naming it and why, newest first.
        std::vector<std::string> warned;
        for (const auto& line : log.lines())
            if (line.level == platform::log_level::warning) warned.push_back(line.text);
        // The damaged backup is from 20:00 and the foreign one from 19:00, which fixes the order
        // of the two warnings.
        ASSERT_EQ(warned.size(), 2u);
        EXPECT_THAT(warned[0], HasSubstr(damaged_backup.string()));
        EXPECT_THAT(warned[0], HasSubstr("damaged"));
        EXPECT_THAT(warned[0], Not(HasSubstr("\n"))) << "SQLite's report, on the one line";
        EXPECT_THAT(warned[1], HasSubstr(foreign.string()));
    }
    {
        SCOPED_TRACE("held by another game");
        saved_game g;
        platform::result outcome;
        // The handle has to live to the end of the block. Were it closed sooner, the game would
        // open as a sound one.
        const auto other = platform::sqlite_store::open(g.file, outcome);
        ASSERT_TRUE(other) << outcome.error;
        // Read with the other store already open, so the comparison covers just what the refused
        // opening does.
        const std::string before = bytes_of(g.file);
        const store_opening::opened opened =
            store_opening::open(g.file, g.backups, christmas_evening, nullptr, player.ask());
        EXPECT_FALSE(opened.store);
        EXPECT_FALSE(opened.outcome.ok);
        EXPECT_FALSE(opened.declined);
        EXPECT_EQ(bytes_of(g.file), before);
        EXPECT_TRUE(g.set_aside().empty());
    }
    {
        SCOPED_TRACE("a sound game");
        saved_game g;
        const store_opening::opened opened =
            store_opening::open(g.file, g.backups, christmas_evening, nullptr, player.ask());
        ASSERT_TRUE(opened.store) << opened.outcome.error;
        // The live file's 30, not the backup's 20: a backup lying ready is left alone when the
        // game itself opens.
        EXPECT_EQ(saved_game::food_in(*opened.store), 30);
        EXPECT_TRUE(opened.moved_aside.empty());
    }
    EXPECT_FALSE(player.offer) << "asked about " << player.offer.value_or("");
}

}  // namespace
}  // namespace durnhollow
