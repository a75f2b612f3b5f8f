/*
 * Checks the journal that listens to the game's tick: which events a pass reports, at which
 * minute, in what order, and how they are saved. Most tests set timers in a bare store, run one
 * pass to a later minute and compare the events as text lines. Some drive the journal by hand,
 * where reports must come between pass_begins and pass_ends. Others run the whole game to see rows
 * reach the disk and come back after a restart. Two properties use random input: listening must
 * change neither the store nor the random draws, and events within a pass must end up ordered by
 * minute.
 */
#include "journal/journal.h"

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "economy/researchtable.h"
#include "journal/journaltext.h"
#include "state/screennames.h"
#include "tests/game/running_game.h"
#include "tests/game/tick_fixture.h"

namespace durnhollow {
namespace {

using testing::tick_fixture;

// The tick on its own, with a journal listening.
struct journal_fixture : tick_fixture {
    // Hooks the journal into the tick by pointer. The journal is a member, so the pointer is good
    // for as long as the fixture stays where it is; a copy would still point into the original.
    journal_fixture() { g.journal = &events; }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const journal_event& e : events.events()) out.push_back(event_line(e));
        return out;
    }
    // The events of one kind, oldest first.
    std::vector<journal_event> of(journal_kind kind) const {
        std::vector<journal_event> out;
        for (const journal_event& e : events.events())
            if (e.kind == kind) out.push_back(e);
        return out;
    }
    // Events but the announcements of the waves a test set up.
    std::vector<std::string> told() const {
        std::vector<std::string> out;
        for (const journal_event& e : events.events())
            if (e.kind != journal_kind::newwave) out.push_back(event_line(e));
        return out;
    }
    journal events;
};

constexpr std::int32_t T = tick_fixture::start;

// Builds a line the way event_line prints one: the minute, the kind, then the details as
// name=value, parted by spaces.
std::string at(std::int32_t minute, const std::string& rest) {
    return std::to_string(minute) + " " + rest;
}

struct step_case {
    // One step of the tick: given sets the store up, a single pass then runs to until, and
    // expected is the whole journal afterwards, so an event too many also fails.
    const char* name;
    std::function<void(statestore&)> given;
    std::int32_t until;
    std::vector<std::string> expected;
};

TEST(journal, each_step_reports_what_it_completed_at_its_own_minute) {
    const research_technology& tech = research_table[0];
    // The passes end well after the timers, at T + 100 for timers between T + 5 and T + 70, so an
    // event stamped with the end of the pass would show. In the last case the pass ends at T +
    // 4327, and only the start of day 4 at T + 4320 is told, not days 2 and 3.
    const std::vector<step_case> cases = {
        {"upgrade",
         [](statestore& s) {
             s.setInt("farmsinupgrade", 1);
             s.setInt("farmsinupgradetime", T + 40);
         },
         T + 100,
         {at(T + 40, "upgrade building=farms level=2")}},
        {"training",
         [](statestore& s) {
             s.setInt("stationaryguardtraining", 1);
             s.setInt("stationaryguardtrainingtime", T + 30);
         },
         T + 100,
         {at(T + 30, "training troops=stationaryguard count=1000")}},
        {"research",
         [&](statestore& s) {
             s.setInt(tech.keys.started, 1);
             s.setInt(tech.keys.minute, T + 20);
         },
         T + 100,
         {at(T + 20, "research technology=" + std::string(tech.keys.done))}},
        {"expedition",
         [](statestore& s) {
             s.setInt("expedition2", 1);
             s.setInt("expedition2return", T + 50);
             s.setInt("expedition2survivers", 700);
             s.setInt("expedition2prisms", 1);
         },
         T + 100,
         {at(T + 50, "expedition slot=expedition2 survivors=700 prisms=20 gunpowder=0")}},
        {"police",
         [](statestore& s) {
             s.setInt("policeeast", 300);
             s.setInt("policeeastreturn", T + 10);
         },
         T + 100,
         {at(T + 10, "police direction=East count=300")}},
        {"reclaim won, a ring retaken",
         [](statestore& s) {
             // The middle ring is held when the reclaiming succeeds, so the outer one comes back.
             // Both events share a minute and keep the order in which they were reported.
             s.setString("wall", "middle");
             s.setInt("reclaiming", 1);
             s.setInt("reclaimingtime", T + 60);
             s.setInt("reclaimresult", 1);
             s.setInt("reclaimreturn", 400);
         },
         T + 100,
         {at(T + 60, "reclaim outcome=won survivors=400"), at(T + 60, "ring ring=outer change=retaken")}},
        {"decrees end",
         [](statestore& s) {
             // The decree that ends later is set first; the lines must still come out by minute, T
             // + 5 before T + 70.
             s.setInt("capitalism", 1);
             s.setInt("capitalismendtime", T + 70);
             s.setInt("decision1check", 1);
             s.setInt("decision1checktime", T + 5);
         },
         T + 100,
         {at(T + 5, "decree decree=decision1check"), at(T + 70, "decree decree=capitalism")}},
        {"guards arrive",
         [](statestore& s) {
             // The two lists are paired by position: 500 guards arrive at T + 5 and 200 at T +
             // 500. The second group lies beyond the end of the pass and must not be told.
             s.setString("northmove", "500,200");
             s.setString("northmovetime", std::to_string(T + 5) + "," + std::to_string(T + 500));
         },
         T + 100,
         {at(T + 5, "guards direction=North count=500")}},
        {"three days away: one day event, at the newest day's start",
         [](statestore&) {},
         T + 3 * 1440 + 7,
         {at(T + 3 * 1440, "day day=4")}},
    };
    for (const step_case& c : cases) {
        SCOPED_TRACE(c.name);
        journal_fixture f;
        c.given(f.store);
        f.at(c.until);
        EXPECT_EQ(f.lines(), c.expected);
        // A setup with a misspelt key could pass for the wrong reason, so the store must report no
        // faults over keys.
        EXPECT_EQ(f.store.take_key_faults(), std::vector<std::string>{});
    }
}

// A wave at the north wall, attacking since before the start.
void wave(statestore& s, std::int32_t titans, std::int32_t guards, std::int32_t wall) {
    // The guards and the wall strength are given for the north alone, to match where the titans
    // stand.
    s.setInt("atwar", 1);
    s.setString("titanlocation", "North");
    s.setInt("titancount", titans);
    s.setInt("titanwhenattack", T - 1);
    s.setInt("stationaryguardnorth", guards);
    s.setInt("wallnorth", wall);
    s.setString("wall", "outer");
}

TEST(journal, a_battle_is_one_event_a_pass_with_what_it_cost_both_sides) {
    journal_fixture f;
    wave(f.store, 400, 2000, 100);
    f.at(T + 1);
    // Its announcement ten minutes before the attack, then the fighting.
    EXPECT_EQ(f.of(journal_kind::newwave).size(), 1U);
    ASSERT_EQ(f.of(journal_kind::battle).size(), 1U);
    // A copy, because of() returns a fresh vector that is gone after this line.
    const journal_event one = f.of(journal_kind::battle)[0];
    EXPECT_EQ(one.minute, T + 1);
    EXPECT_EQ(one.kind, journal_kind::battle);
    // The event must agree with the store: the titans slain are the running total, which had only
    // this battle to count, and the guards lost are 2000 less those still standing.
    EXPECT_EQ(one.detail("slain"), std::to_string(f.store.getInt("totaltitanskilled")));
    EXPECT_EQ(one.detail("lost"), std::to_string(2000 - f.store.getInt("stationaryguardnorth")));
    EXPECT_EQ(one.detail("minutes"), "1");

    // A year away fighting: still one battle event, lasting until one side was gone.
    f.at(T + 1 + 525'600);
    const std::vector<journal_event> battles = f.of(journal_kind::battle);
    ASSERT_EQ(battles.size(), 2U);
    // The event bears the first minute of fighting in its pass, T + 2, and gives the length apart
    // from it, so a long battle does not appear to begin at its end.
    EXPECT_EQ(battles[1].minute, T + 2);
    EXPECT_TRUE(f.store.getInt("titancount") < 1 || f.store.getInt("stationaryguardnorth") < 1);
    // Fighting stops when one side is gone, so the length told is shorter than the year that the
    // pass covers.
    EXPECT_LT(std::stoll(battles[1].detail("minutes")), 525'600);
}

TEST(journal, a_bare_wall_is_battered_then_the_ring_falls_and_a_beaten_wave_is_told) {
    journal_fixture f;
    wave(f.store, 5000, 0, 100);
    f.at(T + 10);
    // With no guards there is no battle, only damage to the wall: 100 falls to 90 in ten minutes,
    // one a minute. This event bears the end of the pass.
    EXPECT_EQ(f.told(), std::vector<std::string>{at(T + 10, "wall direction=North strength=90 minutes=10")});

    // Sets the wall to nothing by hand so that the next pass brings down the ring, without waiting
    // out the remaining 90.
    f.store.setInt("wallnorth", 0);
    f.at(T + 11);
    // Only the last event is compared, since the battered wall from the first pass is still in the
    // journal.
    EXPECT_EQ(f.told().back(), at(T + 11, "ring ring=outer change=fell"));
    EXPECT_EQ(f.store.getString("wall"), "middle");

    journal_fixture beaten;
    wave(beaten.store, 0, 100, 100);
    beaten.at(T + 1);
    ASSERT_EQ(beaten.of(journal_kind::wave).size(), 1U);
    EXPECT_EQ(beaten.of(journal_kind::wave)[0].detail("direction"), "North");
    EXPECT_EQ(beaten.of(journal_kind::wave)[0].minute, T + 1);
}

TEST(journal, a_new_wave_is_told_once_when_its_warning_comes_never_sooner) {
    journal_fixture f;
    f.store.setInt("atwar", 1);
    f.store.setString("titanlocation", "East");
    f.store.setInt("titancount", 40);
    f.store.setInt("titanwhenattack", T + 100);
    // The attack is due at T + 100 and its warning ten minutes before. At T + 89 nothing may be
    // told, at T + 90 the wave is, and the pass to T + 95 must not tell it again.
    f.at(T + 89);
    EXPECT_EQ(f.lines(), std::vector<std::string>{});
    f.at(T + 90);
    f.at(T + 95);
    EXPECT_EQ(f.lines(), std::vector<std::string>{at(T + 90, "newwave direction=East titans=40 at=29000100")});
}

TEST(journal, a_pass_of_ten_minutes_or_more_is_an_away_report_with_its_totals) {
    journal_fixture f;
    // Nine minutes fall one short of a report. They also move the start of the next pass to T + 9,
    // so the pass to T + 19 lasts exactly ten.
    f.at(T + 9);
    EXPECT_FALSE(f.events.last_away().has_value());
    // Read between the two passes: the totals must cover the second alone, without the food from
    // the first nine minutes.
    const std::int32_t food = f.store.getInt("food");
    f.store.setInt("farmsinupgrade", 1);
    f.store.setInt("farmsinupgradetime", T + 12);
    f.at(T + 19);
    ASSERT_TRUE(f.events.last_away().has_value());
    const away_report& away = *f.events.last_away();
    EXPECT_EQ(away.minutes, 10);
    ASSERT_EQ(away.events.size(), 1U);
    EXPECT_EQ(away.events[0].kind, journal_kind::upgrade);
    ASSERT_FALSE(away.totals.empty());
    EXPECT_EQ(away.totals[0].name, "food");
    EXPECT_EQ(away.totals[0].change, f.store.getInt("food") - food);
}

TEST(journal, a_clock_going_backwards_adds_nothing) {
    journal_fixture f;
    f.store.setInt("farmsinupgrade", 1);
    // Due at T - 50, between the new minute and the old one. It has to stay untold even though its
    // time lies before T.
    f.store.setInt("farmsinupgradetime", T - 50);
    f.at(T - 100);
    EXPECT_EQ(f.lines(), std::vector<std::string>{});
    EXPECT_FALSE(f.events.last_away().has_value());
}

// Random worlds with every timed system and a wave: the same passes with and
// without the journal leave the same store and make the same draws.
RC_GTEST_PROP(journal_property, listening_changes_no_key_and_no_draw, ()) {
    const std::int32_t titans = *rc::gen::inRange(0, 3000);
    const std::int32_t guards = *rc::gen::inRange(0, 3000);
    const std::int32_t wall = *rc::gen::inRange(0, 40);
    // Eight numbers, one for each use in prepare below. From -50 up, some timers are already
    // overdue at the start.
    const auto due = *rc::gen::container<std::vector<std::int32_t>>(8, rc::gen::inRange(-50, 3000));
    // Any number of passes, some of them going backwards by up to 20 minutes.
    const auto steps = *rc::gen::container<std::vector<std::int32_t>>(rc::gen::inRange(-20, 4000));
    const auto prepare = [&](statestore& s) {
        wave(s, titans, guards, wall);
        s.setInt("titanwhenattack", T + due[0]);
        s.setInt("farmsinupgrade", 1);
        s.setInt("farmsinupgradetime", T + due[1]);
        s.setInt("expedition1", 1);
        s.setInt("expedition1return", T + due[2]);
        s.setInt("expedition1survivers", 300);
        s.setInt("reclaiming", 1);
        s.setInt("reclaimingtime", T + due[3]);
        // Here the number is used only for being odd or even, to choose between a won and a lost
        // reclaiming.
        s.setInt("reclaimresult", due[4] % 2 == 0 ? 1 : 0);
        s.setInt("policewest", 100);
        s.setInt("policewestreturn", T + due[5]);
        s.setInt("honorablespirit", 1);
        s.setInt("honorablespiritboost", 1);
        s.setInt("honorablespiritendtime", T + due[6]);
        s.setString("eastmove", "700");
        s.setString("eastmovetime", std::to_string(T + due[7]));
    };
    // The two worlds differ only in the journal: the same setup and the same minutes go to both,
    // so a difference afterwards comes from listening.
    tick_fixture plain;
    journal_fixture heard;
    prepare(plain.store);
    prepare(heard.store);
    std::int32_t minute = T;
    for (const std::int32_t step : steps) {
        minute += step;
        plain.at(minute);
        heard.at(minute);
    }
    // Compared before the values, so that the loop over one store's keys also covers the other's.
    RC_ASSERT(plain.store.sorted_keys() == heard.store.sorted_keys());
    for (const std::string& key : plain.store.sorted_keys()) RC_ASSERT(plain.store.find(key) == heard.store.find(key));
    // The next draw tells whether the two made as many.
    RC_ASSERT(plain.world.random.range(1, 1'000'000) == heard.world.random.range(1, 1'000'000));
}

// The whole game on its store: the journal is saved with the frame.
struct saved_game : testing::running_game {
    saved_game() : running_game({std::string(screen_names::main)}) {}
    // Gives the rows of the fake disk for writing as well as reading, so a test can put in rows
    // that the game itself would not write.
    std::vector<platform::journal_row>& disk() { return game.disk.journal(); }
    const journal& events() { return game.runtime->events(); }
};

TEST(journal, is_saved_with_the_frame_and_read_again_after_a_restart) {
    saved_game g;
    g.store().setInt("farmsinupgrade", 1);
    g.store().setInt("farmsinupgradetime", T + 20);
    g.at_minute(T + 30);
    const platform::journal_row upgrade{T + 20, "upgrade", "building=farms level=2"};
    // The test asks for no commit: running the frames has to be enough to put the row on disk.
    ASSERT_EQ(g.disk(), std::vector<platform::journal_row>{upgrade});
    g.game.restart();
    g.open(std::string(screen_names::main));
    ASSERT_EQ(g.events().events().size(), 1U);
    EXPECT_EQ(journal_row_of(g.events().events()[0]), upgrade);
}

TEST(journal, keeps_thirty_days_and_skips_rows_it_cannot_read_with_one_warning) {
    saved_game g;
    // Moves the clock 31 days on, so that the rows below can lie a month back and still have dates
    // after T.
    g.at_minute(T + 31 * 1440);
    const std::int32_t now = g.store().getInt("epochminutes");
    // One row is older than thirty days and one is younger. The next three cannot be read: an
    // unknown kind, a detail without a value, and two spaces where one belongs.
    g.disk() = {
        {now - 31 * 1440, "upgrade", "building=farms level=2"},
        {now - 29 * 1440, "upgrade", "building=camps level=3"},
        {now - 20, "teleport", "building=farms"},
        {now - 10, "upgrade", "building"},
        {now - 5, "upgrade", "building=farms  level=2"},
    };
    // Empties the log, so that only warnings from the restart are counted.
    g.game.world.log.take();
    g.game.restart();
    g.game.frames(1);
    int warnings = 0;
    for (const auto& line : g.game.world.log.take())
        if (line.level == platform::log_level::warning && line.text.find("journal") != std::string::npos) ++warnings;
    // Three rows are unreadable but one warning covers them, which keeps a damaged journal from
    // flooding the log.
    EXPECT_EQ(warnings, 1);
    ASSERT_EQ(g.events().events().size(), 1U);
    EXPECT_EQ(event_line(g.events().events()[0]), at(now - 29 * 1440, "upgrade building=camps level=3"));
    // The old row is gone from the file too; the unreadable ones stay for a later version.
    EXPECT_EQ(g.disk().size(), 4U);
}

TEST(journal, a_row_read_back_is_saved_and_printed_letter_for_letter) {
    // Numbers that do not read back as written stay text; keys and names the
    // game does not know are kept too.
    for (const char* details : {"building=farms level=2", "level=007", "at=-5", "count=+3", "n=99999999999999999999",
                                "unknown=xyz", "a=1 b=2 c=3 d=4"}) {
        SCOPED_TRACE(details);
        const platform::journal_row row{T, "upgrade", details};
        const std::optional<journal_event> event = event_of(row);
        // Stops before the event is read, since an empty optional has nothing to compare.
        ASSERT_TRUE(event.has_value());
        EXPECT_EQ(journal_row_of(*event), row);
        EXPECT_EQ(event_line(*event), at(T, std::string("upgrade ") + details));
    }
    // More details than any event of the game holds: not a row it wrote.
    EXPECT_FALSE(event_of({T, "upgrade", "a=1 b=2 c=3 d=4 e=5"}).has_value());
}

TEST(journal, a_pass_keeps_its_events_by_minute_and_as_reported_among_equals) {
    // The fixture's own tick has no journal here. The test makes the pass itself and reports to it
    // directly, to control the order exactly.
    tick_fixture f;
    journal heard;
    // The pass covers the nine minutes from T to T + 9, which takes in all the minutes reported
    // below.
    const tick_pass pass{T + 9, T, 9, nullptr, &heard};
    heard.pass_begins(f.g, pass);
    // The day number is no real day but marks the order of telling. T + 3 is told second and
    // fourth and T + 5 first and third, so the kept order must be 2, 4, 5, 1, 3, 6.
    for (const auto& [minute, n] : {std::pair{T + 5, 1}, {T + 3, 2}, {T + 5, 3}, {T + 3, 4}, {T + 4, 5}, {T + 9, 6}})
        pass.report(minute, journal_kind::day, {{"day", n}});
    heard.pass_ends(f.g, pass);
    std::vector<std::string> kept;
    for (const journal_event& e : heard.events()) kept.push_back(event_line(e));
    const std::vector<std::string> expected = {at(T + 3, "day day=2"), at(T + 3, "day day=4"), at(T + 4, "day day=5"),
                                               at(T + 5, "day day=1"), at(T + 5, "day day=3"), at(T + 9, "day day=6")};
    EXPECT_EQ(kept, expected);
    // The rows wait for the commit in the same order.
    std::vector<platform::journal_row> rows;
    // These are the rows that wait in the store for a commit. They are a second record of the
    // pass, so their order is checked on its own.
    ASSERT_TRUE(f.store.journal_rows(rows));
    std::vector<std::string> saved;
    for (const platform::journal_row& r : rows)
        saved.push_back(std::to_string(r.minute) + " " + r.kind + " " + r.details);
    EXPECT_EQ(saved, expected);
}

// Steps report in any order, across passes of one journal: each pass's
// events are kept by minute and as reported among equals, however many times
// the minutes fall back, and wait for the commit in the same order.
RC_GTEST_PROP(journal_property, a_pass_is_kept_in_order_whatever_order_it_was_told_in, ()) {
    // One to three passes, as the upper bound is left out. The round brackets make this a number
    // of empty lists, not a list with that number in it.
    std::vector<std::vector<std::int32_t>> passes(*rc::gen::inRange<std::size_t>(1, 4));
    // Only eight different minutes are drawn, so equal ones turn up often and the order among them
    // is truly tested.
    for (std::vector<std::int32_t>& minutes : passes)
        minutes = *rc::gen::container<std::vector<std::int32_t>>(rc::gen::inRange(0, 8));
    tick_fixture f;
    journal heard;
    std::vector<std::string> expected;
    // Counts on through all the passes, so no two events are alike and a swap between equal
    // minutes is seen.
    std::int32_t n = 0;
    for (const std::vector<std::int32_t>& minutes : passes) {
        const tick_pass pass{T + 9, T, 9, nullptr, &heard};
        heard.pass_begins(f.g, pass);
        std::vector<std::pair<std::int32_t, std::int32_t>> told;
        for (const std::int32_t m : minutes) {
            told.emplace_back(T + m, ++n);
            pass.report(T + m, journal_kind::day, {{"day", n}});
        }
        heard.pass_ends(f.g, pass);
        // The sort must be stable, since it stands for the rule that equal minutes keep the order
        // of telling. Each pass is sorted alone: an event at T + 0 from the second pass comes
        // after one at T + 7 from the first.
        std::stable_sort(told.begin(), told.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [minute, day] : told) expected.push_back(at(minute, "day day=" + std::to_string(day)));
    }
    std::vector<std::string> kept;
    for (const journal_event& e : heard.events()) kept.push_back(event_line(e));
    RC_ASSERT(kept == expected);
    std::vector<platform::journal_row> rows;
    RC_ASSERT(static_cast<bool>(f.store.journal_rows(rows)));
    std::vector<std::string> saved;
    for (const platform::journal_row& r : rows)
        saved.push_back(std::to_string(r.minute) + " " + r.kind + " " + r.details);
    RC_ASSERT(saved == expected);
}

TEST(journal, a_long_session_keeps_what_a_restart_would_and_the_last_pass_whole) {
    // A pass a day for ninety days, each telling of the day it began.
    journal_fixture f;
    for (std::int32_t day = 1; day <= 90; ++day) {
        SCOPED_TRACE(day);
        f.at(T + day * 1440);
        // Thirty days before the pass began, and the pass itself.
        const std::int32_t oldest = std::max(1, day - 31);
        const std::vector<journal_event> days = f.of(journal_kind::day);
        ASSERT_EQ(days.size(), static_cast<std::size_t>(day - oldest + 1));
        EXPECT_EQ(days.front().minute, T + oldest * 1440);
        EXPECT_EQ(days.back().minute, T + day * 1440);
        ASSERT_FALSE(f.events.events().empty());
        // The same limit for events of other kinds, which the day events alone would not show.
        EXPECT_GE(f.events.events().front().minute, T + (day - 1 - 30) * 1440);
    }
    // The store's rows are the load's to drop: every day waits for the commit.
    std::vector<platform::journal_row> rows;
    ASSERT_TRUE(f.store.journal_rows(rows));
    // Counted by kind, because other events of the session may wait there too.
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r.kind == "day"; }), 90);
}

TEST(journal, a_name_given_as_a_string_outlives_it) {
    tick_fixture f;
    journal heard;
    const tick_pass pass{T + 1, T, 1, nullptr, &heard};
    heard.pass_begins(f.g, pass);
    {
        // The inner block ends the string's life before the journal is read, so the event must
        // hold a name that does not depend on it.
        std::string ring = "outer";
        pass.report(T + 1, journal_kind::ring, {{"ring", ring}, {"change", "fell"}});
        // Overwriting first makes the check reliable: memory that is merely freed might still read
        // outer.
        ring.assign("overwritten, then freed");
    }
    heard.pass_ends(f.g, pass);
    ASSERT_EQ(heard.events().size(), 1U);
    EXPECT_EQ(event_line(heard.events()[0]), at(T + 1, "ring ring=outer change=fell"));
}

}  // namespace
}  // namespace durnhollow
