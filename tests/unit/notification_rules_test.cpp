/*
 * Checks how notification settings become rules and how those rules hold a notification back.
 * Clock texts turn into minutes of the day, the unit set_quiet_hours takes, while held_until works
 * in UTC seconds with a zone offset in minutes. The cases sit in tables whose row is named by
 * SCOPED_TRACE, so a failure tells which one broke. The tests share only day_start and at(), and
 * can run in any order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "feedback/notificationrules.h"
#include "feedback/notificationtexts.h"
#include "ui/tutorialtexts.h"

namespace durnhollow {
namespace {

using ::testing::HasSubstr;

constexpr std::int64_t day_start = 1'735'689'600;  // 2025-01-01 00:00 UTC

// The cast makes the whole sum 64-bit before it is scaled to seconds. Days may be negative: at(-1,
// 23, 0) is (-1440 + 1380) * 60 = -3600, an hour before day_start.
std::int64_t at(int day, int hour, int minute) {
    return day_start + (static_cast<std::int64_t>(day) * 24 * 60 + hour * 60 + minute) * 60;
}

TEST(notification_rules, times_of_day_are_read_and_written_as_hours_and_minutes) {
    struct row {
        const char* text;
        std::optional<std::int32_t> minute;
    };
    // The hour may have one digit but the minute needs two, and nothing may follow it. 7:05 is 7 *
    // 60 + 5 = 425; the last minute of a day is 1439, so 24:00 is refused rather than read as
    // midnight.
    const row rows[] = {
        {"00:00", 0},
        {"7:05", 425},
        {"07:05", 425},
        {"23:59", 1439},
        {"24:00", std::nullopt},
        {"12:60", std::nullopt},
        {"", std::nullopt},
        {"1200", std::nullopt},
        {"12:5", std::nullopt},
        {"-1:00", std::nullopt},
        {"12:00 ", std::nullopt},
        {"123:00", std::nullopt},
        {"ab:cd", std::nullopt},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(minute_of_day(r.text), r.minute);
        // The round trip compares minutes, not texts, because 7:05 is written back as 07:05.
        if (r.minute) {
            EXPECT_EQ(minute_of_day(clock_text(*r.minute)), r.minute);
        }
    }
    EXPECT_EQ(clock_text(425), "07:05");
}

// 22:00 to 07:00 runs across midnight; the zone moves where local midnight is.
TEST(notification_rules, a_notification_in_the_quiet_hours_waits_for_their_end_in_local_time) {
    notification_rules rules;
    rules.set_quiet_hours(22 * 60, 7 * 60);
    struct row {
        const char* name;
        std::int64_t offset;  // local minus UTC, minutes
        std::int64_t fire;    // UTC
        std::optional<std::int64_t> until;
    };
    // The start belongs to the quiet hours and the end does not. Local time is UTC plus the
    // offset, so an end of 07:00 local falls at 06:00 UTC for offset 60 and at 12:00 UTC for -300.
    // Seconds in the fire time must not leak into the answer: 23:30:17 still waits until 07:00:00.
    const row rows[] = {
        {"just before they start", 0, at(0, 21, 59), std::nullopt},
        {"as they start", 0, at(0, 22, 0), at(1, 7, 0)},
        {"before midnight", 0, at(0, 23, 30) + 17, at(1, 7, 0)},
        {"after midnight", 0, at(1, 3, 0), at(1, 7, 0)},
        {"the last minute", 0, at(1, 6, 59) + 59, at(1, 7, 0)},
        {"as they end", 0, at(1, 7, 0), std::nullopt},
        {"midday", 0, at(1, 12, 0), std::nullopt},
        {"an hour east: 21:30 UTC is 22:30 there", 60, at(0, 21, 30), at(1, 6, 0)},
        {"five hours west: 03:00 UTC is 22:00 there", -300, at(1, 3, 0), at(1, 12, 0)},
        {"half an hour zone: 01:00 UTC is 06:30 there", 330, at(1, 1, 0), at(1, 1, 30)},
        {"the night before", 0, at(-1, 23, 0), at(0, 7, 0)},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(rules.held_until(r.fire, r.offset), r.until);
    }

    // Here the start is before the end, so the span stays within one day and 23:00 is outside it,
    // unlike in the table above.
    notification_rules day;
    day.set_quiet_hours(13 * 60, 14 * 60);
    EXPECT_EQ(day.held_until(at(2, 13, 10), 0), at(2, 14, 0));
    EXPECT_EQ(day.held_until(at(2, 12, 59), 0), std::nullopt);
    EXPECT_EQ(day.held_until(at(2, 23, 0), 0), std::nullopt);

    // Equal ends mean no quiet hours at all, not a whole day of them.
    notification_rules none;
    none.set_quiet_hours(8 * 60, 8 * 60);
    EXPECT_FALSE(none.has_quiet_hours());
    for (int hour = 0; hour < 24; ++hour) EXPECT_EQ(none.held_until(at(0, hour, 0), 0), std::nullopt) << hour;
}

TEST(notification_rules, a_value_it_cannot_use_counts_as_its_default_with_one_warning) {
    struct row {
        const char* name;
        platform::notification_settings written;
        std::vector<std::string> warned;  // what each warning names
        bool research_sent;
        bool quiet;
    };
    // Fills one switch and leaves the others as a fresh settings object has them. Leaving out both
    // ends gives no quiet hours and no warning; leaving out just one is warned about.
    auto with = [](std::size_t kind, std::string value, std::string from = {}, std::string to = {}) {
        platform::notification_settings s;
        s.switches[kind] = std::move(value);
        s.quiet_from = std::move(from);
        s.quiet_to = std::move(to);
        return s;
    };
    const std::size_t research = index_of(notification_kind::research);
    // A bad value costs only its own setting: with a start of 25:00 the quiet hours are dropped,
    // yet research stays off as written.
    const row rows[] = {
        {"nothing written", {}, {}, true, false},
        {"research off", with(research, "off"), {}, false, false},
        {"a switch neither on nor off", with(research, "maybe"), {"notify_research", "\"maybe\""}, true, false},
        {"quiet hours", with(research, "on", "22:00", "07:00"), {}, true, true},
        {"a bad start", with(research, "off", "25:00", "07:00"), {"quiet_hours_from", "\"25:00\""}, false, false},
        {"a bad end", with(research, "on", "22:00", "soon"), {"quiet_hours_to", "\"soon\""}, true, false},
        {"only one end", with(research, "on", "22:00"), {"quiet_hours_to", "\"\""}, true, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<std::string> warnings;
        const notification_rules rules = notification_rules::read(r.written, warnings);
        // The strings in warned are parts of one and the same warning, so two of them still mean a
        // count of one.
        EXPECT_EQ(warnings.size(), r.warned.empty() ? 0U : 1U);
        for (const std::string& part : r.warned) {
            // EXPECT_EQ lets the test go on after a failure, so an empty list has to be ruled out
            // before its first element is read.
            if (!warnings.empty()) {
                EXPECT_THAT(warnings[0], HasSubstr(part));
            }
        }
        EXPECT_EQ(rules.sends(notification_kind::research), r.research_sent);
        // Switching research off must leave the other kind alone.
        EXPECT_TRUE(rules.sends(notification_kind::waves));
        EXPECT_EQ(rules.has_quiet_hours(), r.quiet);
        // What it writes back reads as the same rules, without a warning.
        std::vector<std::string> again;
        EXPECT_EQ(notification_rules::read(rules.written(), again), rules);
        EXPECT_TRUE(again.empty());
    }
}

TEST(notification_rules, the_summary_title_is_in_each_tutorial_language_and_english_otherwise) {
    // ASSERT stops the test here on a mismatch, since the loop indexes both lists with the same i
    // and expects the same order.
    ASSERT_EQ(quiet_summary_titles.size(), tutorial_languages.size());
    for (std::size_t i = 0; i < tutorial_languages.size(); ++i) {
        SCOPED_TRACE(std::string(tutorial_languages[i]));
        EXPECT_EQ(quiet_summary_titles[i].lang, tutorial_languages[i]);
        EXPECT_FALSE(quiet_summary_titles[i].title.empty());
    }
    EXPECT_EQ(quiet_summary_title("fr"), "Pendant vos heures de calme");
    EXPECT_EQ(quiet_summary_title("de"), quiet_summary_title("eng"));
}

}  // namespace
}  // namespace durnhollow
