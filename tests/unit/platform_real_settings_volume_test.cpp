/*
 * Covers the volume settings in both directions: the loader reads levels and mute switches from
 * file and command line, and settings_file_store writes them back. with_volume works on text
 * alone, so the rewriting rules are tested without a file; save_volume then applies them to a real
 * one, with its permissions, links and missing folders. The tests share the fixture's temp folder,
 * and a save is mostly checked by loading the file again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/real/settings_file_store.h"
#include "platform/real/settings_loader.h"
#include "tests/unit/settings_file_fixture.h"

namespace {

using settings_volume = settings_file_fixture;
using platform::settings;
using platform::settings_file_store;
using platform::volume_settings;
using testing::HasSubstr;

// Keeps the rows short. The order is music before sound, first the levels and then the mutes.
volume_settings volumes(int music, int sound, bool music_muted, bool sound_muted) {
    return {music, sound, music_muted, sound_muted};
}

TEST_F(settings_volume, the_loader_reads_levels_from_0_to_100_and_on_or_off) {
    struct row {
        const char* file_text;
        std::vector<std::string> args;
        volume_settings expected;
    };
    // A key that is not given keeps its default, 80 and not muted. Leading zeros are read as
    // decimal, so 007 is 7, and a switch takes on, yes, true or 1, and off, no or false. In the
    // last row the command line beats the file: 90 replaces 20.
    const row rows[] = {
        {"", {}, volumes(80, 80, false, false)},
        {"music_volume = 0\nsound_volume = 100\nmusic_muted = on\nsound_muted = off\n",
         {},
         volumes(0, 100, true, false)},
        {"music_volume=007\nsound_volume =\t55 \r\nmusic_muted = yes\nsound_muted = true\n",
         {},
         volumes(7, 55, true, true)},
        {"music_muted = 1\nsound_muted = no\n", {}, volumes(80, 80, true, false)},
        {"music_volume = 20\nmusic_muted = on\n",
         {"--music-volume", "90", "--music-muted=off", "--sound-volume", "5", "--sound-muted", "false"},
         volumes(90, 5, false, false)},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.file_text);
        write(r.file_text);
        settings s;
        const platform::result loaded = load(s, r.args);
        ASSERT_TRUE(loaded.ok) << loaded.error;
        EXPECT_EQ(s.volume, r.expected);
        // The loader also reports which file it used.
        EXPECT_EQ(s.file, folder / "settings.ini");
    }
}

TEST_F(settings_volume, the_loader_refuses_other_values_saying_where_and_what_is_allowed) {
    struct row {
        const char* file_text;
        std::vector<std::string> args;
        std::vector<std::string> says;
    };
    // 0100 is refused although 007 is accepted above. The long row of nines does not fit in 64
    // bits, so it shows that an overflow is refused and does not wrap round into the range. Switch
    // words must be in lower case, and an empty value is an error, not a request for the default.
    const row rows[] = {
        {"music_volume = 101\n", {}, {"line 1", "music volume", "\"101\"", "0 to 100"}},
        {"# mine\nsound_volume = -1\n", {}, {"line 2", "sound volume", "\"-1\"", "0 to 100"}},
        {"music_volume = 50%\n", {}, {"line 1", "\"50%\""}},
        {"music_volume =\n", {}, {"line 1", "music volume", "0 to 100"}},
        {"music_volume = 1e2\n", {}, {"\"1e2\""}},
        {"music_volume = +5\n", {}, {"\"+5\""}},
        {"music_volume = 0100\n", {}, {"\"0100\""}},
        {"music_volume = 99999999999999999999\n", {}, {"0 to 100"}},
        {"", {"--sound-volume", "loud"}, {"--sound-volume", "\"loud\"", "0 to 100"}},
        {"music_muted = maybe\n", {}, {"line 1", "music_muted", "\"maybe\"", "on or off"}},
        {"", {"--sound-muted", "sometimes"}, {"--sound-muted", "\"sometimes\"", "on or off"}},
        {"sound_muted = ON\n", {}, {"\"ON\"", "on or off"}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.file_text);
        write(r.file_text);
        settings s;
        const platform::result loaded = load(s, r.args);
        EXPECT_FALSE(loaded.ok);
        for (const std::string& part : r.says) EXPECT_THAT(loaded.error, HasSubstr(part));
    }
    const std::string help = platform::settings_help();
    for (const char* flag :
         {"--music-volume 0-100", "--sound-volume 0-100", "--music-muted on|off", "--sound-muted on|off"})
        EXPECT_THAT(help, HasSubstr(flag));
}

TEST_F(settings_volume, only_the_volume_lines_change_and_missing_ones_are_added_at_the_end) {
    struct row {
        const char* name;
        std::string before;
        std::string after;
    };
    const volume_settings v = volumes(30, 100, true, false);
    // Missing lines are added in this fixed order, whatever order the file's own lines have.
    const std::string added = "music_volume = 30\nsound_volume = 100\nmusic_muted = on\nsound_muted = off\n";
    // A commented-out key is not a setting, so it stays and a real line is added. Where the last
    // line has no newline, one is put in first; otherwise the new key would run on from "info".
    // Added lines take the file's own line ending, and a key right behind the UTF-8 mark is still
    // found.
    const row rows[] = {
        {"no file yet", "", added},
        {"other settings and comments kept, missing lines added",
         "# Durnhollow\n\nlog_level = info\n# music_volume = 5 is a comment\n",
         "# Durnhollow\n\nlog_level = info\n# music_volume = 5 is a comment\n" + added},
        {"no newline at the end", "log_level = info", "log_level = info\n" + added},
        {"each line rewritten where it stands, in the player's spacing",
         "sound_muted=on\n  music_volume =  80\nlog_level = info\nsound_volume\t=\t7\nmusic_muted = off\n",
         "sound_muted=off\n  music_volume =  30\nlog_level = info\nsound_volume\t=\t100\nmusic_muted = on\n"},
        {"every copy of a key, since the last one is read",
         "music_volume = 1\nmusic_volume = 2\nsound_volume = 3\nmusic_muted = off\nsound_muted = on\n",
         "music_volume = 30\nmusic_volume = 30\nsound_volume = 100\nmusic_muted = on\nsound_muted = off\n"},
        {"CRLF lines and the UTF-8 mark kept", "\xEF\xBB\xBFmusic_volume = 80\r\nlog_level = info\r\n",
         "\xEF\xBB\xBFmusic_volume = 30\r\nlog_level = info\r\nsound_volume = 100\r\nmusic_muted = on\r\n"
         "sound_muted = off\r\n"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // Text in, text out: nothing on disk is read or changed here.
        EXPECT_EQ(settings_file_store::with_volume(r.before, v), r.after);
    }
}

TEST_F(settings_volume, a_save_replaces_the_file_keeping_its_other_lines_and_the_loader_reads_it_back) {
    const std::string kept = "# my settings\nlog_level = info\n\nadvert_game_id = game-7\n";
    write(kept + "music_volume = 80\n");
    // Owner-only rights differ from what a newly made file usually gets, so the check below
    // notices a save that replaces the file without carrying them over.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // The store starts from the volume it is handed, not from the 80 in the file.
    settings_file_store store(file, volume_settings{});
    const volume_settings v = volumes(40, 0, false, true);
    const platform::result saved = store.save_volume(v);
    ASSERT_TRUE(saved.ok) << saved.error;
    EXPECT_EQ(store.volume(), v);
    EXPECT_EQ(read(), kept + "music_volume = 40\nsound_volume = 0\nmusic_muted = off\nsound_muted = on\n");
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Nothing left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()),
              1);

    settings s;
    ASSERT_TRUE(load(s).ok);
    EXPECT_EQ(s.volume, v);
    EXPECT_EQ(s.advert_game_id, "game-7");
}

TEST_F(settings_volume, a_save_makes_a_missing_file_and_folder_and_writes_through_a_link) {
    // Two levels of folder are missing here, config and durnhollow in it, and the save has to make
    // both.
    settings_file_store fresh(folder / "config" / "durnhollow" / "settings.ini", volume_settings{});
    ASSERT_TRUE(fresh.save_volume(volumes(10, 20, false, false)).ok);
    settings s;
    ASSERT_TRUE(load(folder / "config" / "durnhollow" / "settings.ini", s).ok);
    EXPECT_EQ(s.volume, volumes(10, 20, false, false));

    write(folder / "kept.ini", "log_level = info\n");
    std::filesystem::create_symlink(folder / "kept.ini", folder / "link.ini");
    // The store is given the link's path. A save that put a new file in that place would turn the
    // link into a plain file and leave kept.ini with its old text.
    settings_file_store linked(folder / "link.ini", volume_settings{});
    ASSERT_TRUE(linked.save_volume(volumes(50, 50, true, true)).ok);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.ini"));
    EXPECT_THAT(read(folder / "kept.ini"), HasSubstr("log_level = info\nmusic_volume = 50\n"));
}

TEST_F(settings_volume, a_save_that_cannot_be_made_says_why_and_the_volume_holds_for_now) {
    write(folder / "plain", "a file where a folder should be");
    std::filesystem::create_directory(folder / "a folder.ini");
    struct row {
        std::filesystem::path file;
        std::vector<std::string> says;
    };
    // In the first row a plain file stands where the folder is needed; in the second the settings
    // path is itself a folder.
    const row rows[] = {
        {folder / "plain" / "settings.ini", {"cannot make the folder", (folder / "plain").string()}},
        {folder / "a folder.ini", {(folder / "a folder.ini").string(), "is not a file"}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.file);
        settings_file_store store(r.file, volume_settings{});
        const platform::result saved = store.save_volume(volumes(0, 0, true, true));
        EXPECT_FALSE(saved.ok);
        for (const std::string& part : r.says) EXPECT_THAT(saved.error, HasSubstr(part));
        // The store takes on the new volume even though the save failed: it answers 0, 0 and both
        // muted, not the values it was built with.
        EXPECT_EQ(store.volume(), volumes(0, 0, true, true));
    }
    // The file that stood in the way must not be replaced to make room for the folder.
    EXPECT_EQ(read(folder / "plain"), "a file where a folder should be");
}

}  // namespace
