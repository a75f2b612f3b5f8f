/*
 * Takes notification choices through a full round trip. The loader passes the lines on as plain
 * text, notification_rules::read turns them into rules and collects warnings, and written() gives
 * text again for the store to save into the same file. So a bad value is a matter for the rules,
 * while the loader refuses control characters and unknown keys.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "feedback/notificationrules.h"
#include "platform/real/settings_file_store.h"
#include "platform/real/settings_loader.h"
#include "tests/unit/settings_file_fixture.h"

namespace {

using settings_notifications = settings_file_fixture;
using durnhollow::notification_kind;
using durnhollow::notification_rules;
using platform::settings;

// The player's choices, saved as the game writes them, are what the next
// start reads: the same rules, the player's other lines untouched.
TEST_F(settings_notifications, choices_saved_in_one_run_are_the_rules_of_the_next) {
    // The CRLF endings and the two blanks after the equals sign are there to show that a save
    // keeps both.
    const std::string kept = "# mine\r\nmusic_volume = 10\r\nnotify_waves =  off\r\n";
    write(kept);

    settings first;
    ASSERT_TRUE(load(first).ok);
    std::vector<std::string> warnings;
    notification_rules rules = notification_rules::read(first.notifications, warnings);
    EXPECT_TRUE(warnings.empty());
    // The file turns waves off. It says nothing about police, so that kind keeps its default and
    // is sent.
    EXPECT_FALSE(rules.sends(notification_kind::waves));
    EXPECT_TRUE(rules.sends(notification_kind::police));

    rules.set_sends(notification_kind::waves, true);
    rules.set_sends(notification_kind::police, false);
    // Minutes since midnight: 22 * 60 + 30 = 1350 is written as 22:30 and 405 as 06:45, with a
    // leading zero. The span runs past midnight.
    rules.set_quiet_hours(22 * 60 + 30, 6 * 60 + 45);
    platform::settings_file_store store(file, first.volume, first.notifications);
    ASSERT_TRUE(store.save_notification_choices(rules.written()).ok);
    EXPECT_EQ(store.notification_choices(), rules.written());

    const std::string text = read();
    EXPECT_THAT(text, testing::StartsWith("# mine\r\nmusic_volume = 10\r\nnotify_waves =  on\r\n"));
    EXPECT_THAT(text, testing::HasSubstr("notify_police = off\r\n"));
    EXPECT_THAT(text, testing::HasSubstr("quiet_hours_from = 22:30\r\nquiet_hours_to = 06:45\r\n"));

    settings next;
    const platform::result loaded = load(next);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    EXPECT_EQ(next.notifications, rules.written());
    EXPECT_EQ(next.volume.music_volume, 10);
    EXPECT_EQ(notification_rules::read(next.notifications, warnings), rules);
    EXPECT_TRUE(warnings.empty());
}

// A value the game cannot use must not stop the start; a control character
// is refused as in every other line, and a misspelt key is named.
TEST_F(settings_notifications, the_loader_keeps_the_lines_as_written) {
    write("notify_research = sometimes\nquiet_hours_from = late\nquiet_hours_to = 7:00\n");
    settings s;
    ASSERT_TRUE(load(s).ok);
    EXPECT_EQ(s.notifications.switches[durnhollow::index_of(notification_kind::research)], "sometimes");
    EXPECT_EQ(s.notifications.quiet_from, "late");
    // Not even tidied: 7:00 does not become 07:00.
    EXPECT_EQ(s.notifications.quiet_to, "7:00");

    write("quiet_hours_to = 07:00\x1b[2J\n");
    EXPECT_THAT(load(s).error, testing::HasSubstr("control character"));
    write("notify_wave = off\n");
    EXPECT_THAT(load(s).error, testing::HasSubstr("notify_waves"));
}

}  // namespace
