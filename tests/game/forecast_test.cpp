/*
 * Checks the forecast against the game it predicts. scheduled turns the stores into due items,
 * which the tests compare as text lines; project_stores works out the resources for the hours in
 * projection_hours; other functions put times into words. The widest check takes a forecast, runs
 * the real tick a day forward and compares its journal and stores with what was predicted. busy
 * fills the stores for both the list test and the day test, so a change there affects both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "forecast/forecasttext.h"
#include "forecast/schedule.h"
#include "forecast/storeprojection.h"
#include "journal/journal.h"
#include "tests/game/tick_fixture.h"

namespace durnhollow {
namespace {

using testing::tick_fixture;

constexpr std::int32_t T = tick_fixture::start;

// Builds an expected line in the form due_line gives, the minute first and then kind and details,
// so that both sides compare as plain strings.
std::string at(std::int64_t minute, const std::string& rest) {
    return std::to_string(minute) + " " + rest;
}

// Keeps the items in the order given, since the tests check the sorting as well as the content.
std::vector<std::string> lines(const std::vector<due_item>& items) {
    std::vector<std::string> out;
    for (const due_item& item : items) out.push_back(due_line(item));
    return out;
}

// Something of every kind under way, out of the pass's order, two of them
// at one minute.
void busy(statestore& s) {
    s.setInt("farmsinupgrade", 1);
    s.setInt("farmsinupgradetime", T + 300);
    s.setInt("decision3check", 1);
    s.setInt("decision3checktime", T + 900);
    s.setInt("capitalism", 1);
    s.setInt("capitalismboost", 1);
    // Shares T + 240 with the training below; the list must then show the decree before the
    // training.
    s.setInt("capitalismendtime", T + 240);
    s.setInt("scoutinglegiontraining", 1);
    s.setInt("scoutinglegiontrainingtime", T + 240);
    s.setInt("expedition3", 1);
    s.setInt("expedition3return", T + 600);
    s.setInt("gascylindersresearch", 1);
    s.setInt("gascylindersresearchtime", T + 120);
    s.setInt("policewest", 2000);
    s.setInt("policewestreturn", T + 200);
    s.setInt("reclaiming", 1);
    s.setInt("reclaimingtime", T + 700);
    // One comma-separated list holds two moves, matched by position with the times: 300 guards at
    // T + 30 and 400 at T + 1500.
    s.setString("southmove", "300,400");
    s.setString("southmovetime", std::to_string(T + 30) + "," + std::to_string(T + 1500));
}

TEST(forecast, lists_what_is_scheduled_soonest_first_in_the_pass_order_at_one_minute) {
    tick_fixture f;
    busy(f.store);
    // An ideology not yet chosen adds a deadline, here at T + 11; tests that set 1 get no such
    // item.
    f.store.setInt("ideologychosen", 0);
    EXPECT_EQ(lines(scheduled(f.store)), (std::vector<std::string>{
                                             at(T + 11, "ideology"),
                                             at(T + 30, "guards direction=South count=300"),
                                             at(T + 120, "research technology=gascylinders"),
                                             at(T + 200, "police direction=West count=2000"),
                                             at(T + 240, "decree decree=capitalism"),
                                             at(T + 240, "training troops=scoutinglegion count=1000"),
                                             at(T + 300, "upgrade building=farms level=2"),
                                             at(T + 600, "expedition slot=expedition3"),
                                             at(T + 700, "reclaim"),
                                             at(T + 900, "decree decree=decision3check"),
                                             at(T + 1440, "day day=2"),
                                             at(T + 1500, "guards direction=South count=400"),
                                         }));
}

// The wave at T + 100 is listed from ten minutes before, T + 90, up to and including its own
// minute, and is gone at T + 101.
TEST(forecast, shows_neither_a_wave_before_its_warning_nor_what_is_done) {
    struct wave_case {
        const char* name;
        std::int32_t now;
        bool shown;
    };
    const std::vector<wave_case> cases = {
        {"eleven minutes ahead: not yet told", T + 89, false},
        {"at its warning", T + 90, true},
        {"at its minute", T + 100, true},
        {"being fought", T + 101, false},
    };
    for (const wave_case& c : cases) {
        SCOPED_TRACE(c.name);
        tick_fixture f;
        f.store.setInt("ideologychosen", 1);
        f.store.setInt("atwar", 1);
        f.store.setString("titanlocation", "East");
        f.store.setInt("titancount", 240);
        f.store.setInt("titanwhenattack", T + 100);
        f.store.setInt("epochminutes", c.now);
        // A research granted while under way, one already run, a damaged move list.
        f.store.setInt("vmeresearch", 1);
        f.store.setInt("vmeresearchtime", T + 50);
        f.store.setInt("vme", 1);
        f.store.setInt("flaregunresearch", 1);
        f.store.setInt("flaregunresearchtime", T - 5);
        f.store.setString("northmove", "500");
        // "soon" is not a number, vme is already 1 and the flaregun's minute is past: none of the
        // three may add a line, which leaves the new day and, when shown, the wave.
        f.store.setString("northmovetime", "soon");
        std::vector<std::string> expected = {at(T + 1440, "day day=2")};
        // Goes in front because T + 100 comes before the new day at T + 1440.
        if (c.shown) expected.insert(expected.begin(), at(T + 100, "wave direction=East titans=240"));
        EXPECT_EQ(lines(scheduled(f.store)), expected);
    }
}

// The tick's own journal, run minute by minute, tells what the forecast said
// and the stores hold what it projected.
TEST(forecast, matches_the_tick_run_forward_for_a_day) {
    tick_fixture f;
    journal events;
    f.g.journal = &events;
    busy(f.store);
    f.store.setInt("age", 2);             // a bonus every pass
    f.store.setString("wall", "middle");  // the reclaim retakes the outer ring
    f.store.setInt("reclaimresult", 1);
    f.store.setInt("reclaimreturn", 300);
    f.store.setInt("scoutcrate", 2);  // the expedition brings a crate
    f.store.setInt("militarypolice", 1000);
    f.store.setInt("stability", 40);  // the police's return raises it
    f.at(T + 1);

    const std::int32_t now = T + 1;
    // Both predictions are taken here, after the pass at T + 1 and before the clock goes on, so
    // that the run below starts from the same state they saw.
    const std::vector<due_item> due = scheduled(f.store);
    const std::vector<projected_stores> projection = project_stores(f.g);
    ASSERT_EQ(projection.size(), projection_hours.size());

    std::vector<std::string> expected;
    // Looks one day ahead from T + 1, so the new day at T + 1440 is kept and the 400 guards at T +
    // 1500 are dropped. The ideology deadline is left out of the comparison.
    for (const due_item& item : due)
        if (item.minute <= now + 1440 && item.kind != due_kind::ideology) expected.push_back(due_line(item));
    std::size_t horizon = 0;
    for (std::int32_t minute = now + 1; minute <= now + 1440; ++minute) {
        f.at(minute);
        // horizon points to the next hour to compare and moves on after a match. The hours must
        // rise and end with 24, the last minute of this loop: an earlier end would index past the
        // table, and a later one would never be compared.
        if (minute == now + projection_hours[horizon] * 60) {
            SCOPED_TRACE(projection_hours[horizon]);
            const projected_stores& p = projection[horizon];
            EXPECT_EQ(p.food, f.store.getInt("food"));
            EXPECT_EQ(p.wood, f.store.getInt("wood"));
            EXPECT_EQ(p.steel, f.store.getInt("steel"));
            ++horizon;
        }
    }
    // The reclaim due at T + 700 moved the wall from middle to outer, so the projection had to
    // cope with that change during the day.
    EXPECT_EQ(f.store.getString("wall"), "outer");

    // What the journal told, in the forecast's words: its kind and minute,
    // and only the details the forecast gives.
    std::vector<std::string> told;
    for (const journal_event& e : events.events()) {
        // The expected list has no ring lines, so those of the journal are passed over.
        if (e.kind == journal_kind::ring) continue;
        std::string line = at(e.minute, std::string(name_of(e.kind)));
        // Leaves out details about results, which a due line such as "expedition slot=expedition3"
        // does not carry; the other details must match.
        for (const journal_detail d : e.details)
            if (d.key != "survivors" && d.key != "prisms" && d.key != "gunpowder" && d.key != "outcome")
                line += " " + d.key + "=" + d.value;
        told.push_back(line);
    }
    EXPECT_EQ(told, expected);
}

TEST(forecast, names_what_becomes_affordable_by_each_hour) {
    tick_fixture f;
    f.store.setInt("food", 0);
    f.store.setInt("wood", 1700);
    f.store.setInt("steel", 1700);
    f.store.setInt("ideologychosen", 1);
    f.at(T + 1);
    const std::vector<projected_stores> p = project_stores(f.g);
    ASSERT_EQ(p.size(), 3U);
    // Food starts at 0, so the lists grow as production comes in: farms by the first horizon,
    // camps and foundries by the second, the gascylinders research by the third.
    EXPECT_EQ(p[0].upgrades, (std::vector<std::string_view>{"farms"}));
    EXPECT_EQ(p[1].upgrades, (std::vector<std::string_view>{"farms", "camps", "foundries"}));
    EXPECT_EQ(p[0].research, std::vector<std::string_view>{});
    // For the later research lists, where the test looks for single names and leaves the rest of
    // the list open.
    const auto has = [](const std::vector<std::string_view>& v, std::string_view k) {
        return std::find(v.begin(), v.end(), k) != v.end();
    };
    EXPECT_FALSE(has(p[1].research, "gascylinders"));
    EXPECT_TRUE(has(p[2].research, "gascylinders"));
    EXPECT_TRUE(has(p[2].research, "supportequipment"));
    // Projected on a copy: the game itself is where it was.
    EXPECT_EQ(f.store.getInt("epochminutes"), T + 1);
    // The 10 came from the pass at T + 1; a projection run on the live stores would have added
    // more.
    EXPECT_EQ(f.store.getInt("wood"), 1700 + 10);
}

TEST(forecast, words_for_the_time_left_and_the_time_of_day) {
    struct words_case {
        std::int64_t minutes;
        const char* words;
    };
    // The two largest units are shown at most: 3060 minutes are 2 days 3 hours, and the extra
    // minute of 3061 is dropped.
    for (const words_case& c : std::vector<words_case>{{1, "1 minute"},
                                                       {59, "59 minutes"},
                                                       {60, "1 hour"},
                                                       {185, "3 hours 5 minutes"},
                                                       {1440, "1 day"},
                                                       {3060, "2 days 3 hours"},
                                                       {3061, "2 days 3 hours"}}) {
        SCOPED_TRACE(c.minutes);
        EXPECT_EQ(duration_words(c.minutes), c.words);
    }
    EXPECT_EQ(time_left_words(T, T), "now");
    EXPECT_EQ(time_left_words(T + 125, T), "in 2 hours 5 minutes");
    // 2026-12-27 14:20 UTC, seen ten hours ahead of UTC and one behind.
    const std::int64_t minute = 29'973'020;
    // The arguments are the minute to put into words, the local offset in minutes and the current
    // minute, whose year decides whether a year is named.
    EXPECT_EQ(day_and_clock_words(minute, 0, minute), "27 December at 14:20");
    EXPECT_EQ(day_and_clock_words(minute, 600, minute), "28 December at 00:20");
    // Another year is named, including one the offset alone crosses into.
    const std::int64_t new_years_eve = minute + 4 * 1440 + 9 * 60;  // 31 December 23:20
    EXPECT_EQ(day_and_clock_words(new_years_eve + 60, 0, minute), "1 January 2027 at 00:20");
    EXPECT_EQ(day_and_clock_words(new_years_eve, 60, minute), "1 January 2027 at 00:20");
    // Seen from 2027, a date in December 2026 needs its year, although the same date went without
    // one above.
    EXPECT_EQ(day_and_clock_words(minute, 0, new_years_eve + 60), "27 December 2026 at 14:20");
    // 694097 days are 999499680 minutes, which would still fit 32 bits, but the same date in
    // seconds would not.
    EXPECT_EQ(day_and_clock_words(minute + 694'097LL * 1440, 0, minute), "13 May 3927 at 14:20");
    EXPECT_EQ(clock_words(minute, -60), "13:20");
}

}  // namespace
}  // namespace durnhollow
