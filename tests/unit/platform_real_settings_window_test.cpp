/*
 * Checks the window lines and the interface scale, two groups of settings that the loader keeps as
 * raw text. What the text means is decided later, so an odd value does not stop the load, while a
 * control character or an unknown key does. Saves go through settings_file_store, which rewrites
 * the lines of one group and leaves the rest of the file as it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/real/settings_file_store.h"
#include "platform/real/settings_loader.h"
#include "tests/unit/settings_file_fixture.h"

namespace {

using settings_window = settings_file_fixture;
using settings_interface_scale = settings_file_fixture;
using platform::settings;
using platform::settings_file_store;
using platform::window_settings;
using testing::HasSubstr;

// A value the window cannot use must not stop the start: the loader keeps it
// as written, and the window falls back from it.
TEST_F(settings_window, the_loader_keeps_the_window_lines_as_written_and_refuses_only_control_characters) {
    write("window_size = huge\nwindow_position=-5,7\nwindow_fullscreen = maybe\n");
    settings s;
    const platform::result loaded = load(s);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    // The values are in the order size, position, fullscreen, and come back unjudged: "huge" is no
    // size and "maybe" no switch.
    EXPECT_EQ(s.window, (window_settings{"huge", "-5,7", "maybe"}));

    write("log_level = info\nwindow_size = 1\x1b[2J\n");
    settings refused;
    const platform::result bad = load(refused);
    EXPECT_FALSE(bad.ok);
    EXPECT_THAT(bad.error, HasSubstr("line 2"));
    EXPECT_THAT(bad.error, HasSubstr("control character"));

    write("window_sise = 450x800\n");
    const platform::result misspelt = load(refused);
    EXPECT_FALSE(misspelt.ok);
    // For a misspelt key the error has to list the real ones, so that the player can find the
    // right spelling.
    EXPECT_THAT(misspelt.error, HasSubstr("window_size, window_position, window_fullscreen"));
}

TEST_F(settings_window, a_save_rewrites_only_the_window_lines_and_the_loader_reads_them_back) {
    const std::string kept = "# mine\r\nmusic_volume = 10\r\n";
    write(kept + "window_size =  300x500\r\n");
    // The store is built with default volumes, yet the file's music_volume = 10 must survive, as
    // checked below: saving the window must not write the volume too.
    settings_file_store store(file, {});
    const window_settings placed{"600x1000", "5,6", "on"};
    ASSERT_TRUE(store.save_window(placed).ok);
    // The line that was there keeps its place and its two blanks; the two missing ones follow at
    // the end with the file's CRLF.
    EXPECT_EQ(read(), kept + "window_size =  600x1000\r\nwindow_position = 5,6\r\nwindow_fullscreen = on\r\n");
    settings s;
    ASSERT_TRUE(load(s).ok);
    EXPECT_EQ(s.window, placed);
    EXPECT_EQ(s.volume.music_volume, 10);

    // A window never placed writes no position line.
    EXPECT_EQ(settings_file_store::with_window("", {"450x800", "", "off"}),
              "window_size = 450x800\nwindow_fullscreen = off\n");
}

// The scale is kept as written, like the window's lines: the window falls
// back from one it has not, saying so once, and never refuses to start.
TEST_F(settings_interface_scale, written_once_read_back_and_an_unknown_one_is_the_default_with_a_warning) {
    write("music_volume = 10\ninterface_scale = 150\n");
    settings_file_store store(file, {}, {}, 150);
    ASSERT_TRUE(store.save_interface_scale(200).ok);
    EXPECT_EQ(store.interface_scale(), 200);
    EXPECT_EQ(read(), "music_volume = 10\ninterface_scale = 200\n");
    settings s;
    ASSERT_TRUE(load(s).ok);
    EXPECT_EQ(s.interface_scale, "200");
    EXPECT_EQ(settings_file_store::with_interface_scale("", 125), "interface_scale = 125\n");

    struct row {
        const char* written;
        int percent;
        bool warned;
    };
    // The percent sign may be left out but must touch the number: "150%" gives 150, while "150 %"
    // falls back to 100 with a warning. An empty value gives 100 silently. 175 is a proper number
    // but not one of the four steps, and 2000 must not pass for 200.
    const row rows[] = {{"", 100, false},     {"100", 100, false}, {"125", 125, false}, {"150%", 150, false},
                        {"200", 200, false},  {"175", 100, true},  {"huge", 100, true}, {"2000", 100, true},
                        {"150 %", 100, true}, {"-100", 100, true}, {"%", 100, true}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.written);
        std::vector<std::string> warnings;
        EXPECT_EQ(settings_file_store::interface_scale_from(r.written, warnings), r.percent);
        // Fatal on purpose, since warnings[0] is read below.
        ASSERT_EQ(warnings.size(), r.warned ? 1u : 0u);
        if (r.warned) {
            EXPECT_THAT(warnings[0], HasSubstr("100, 125, 150, 200"));
            EXPECT_THAT(warnings[0], HasSubstr("drawn at 100%"));
        }
    }

    // Whatever it holds, the file still loads; a control character does not.
    write("interface_scale = gigantic\n");
    ASSERT_TRUE(load(s).ok);
    EXPECT_EQ(s.interface_scale, "gigantic");
    write("interface_scale = 1\x1b\n");
    settings refused;
    EXPECT_FALSE(load(refused).ok);
}

}  // namespace
