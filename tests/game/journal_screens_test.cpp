/*
 * Plays the whole game on fakes and reads what its screens say about past events: the away panel
 * after an absence, the journal screen, and the ticker with its badge on the map. Most of these
 * tests set keys in the store, move the clock with at_minute so that one pass catches up, and then
 * compare widget texts. Passes of ten minutes or more open the away panel, while news from a
 * shorter pass goes to the ticker. The last tests need no game: they check the wording, the
 * plurals and the table of translations directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "journal/journal.h"
#include "journal/journaltext.h"
#include "journal/journaltexts.h"
#include "journal/tickerpuppeteer.h"
#include "screens/screencatalog.h"
#include "state/screennames.h"
#include "tests/game/running_game.h"
#include "ui/achievementtable.h"

namespace durnhollow {
namespace {

constexpr std::int32_t T = testing::running_game::start;
const std::string main_screen(screen_names::main);

struct journal_game : testing::running_game {
    journal_game() : running_game({main_screen}) {}
    bool shown(const std::string& name) { return widget(name).visible(); }
    // Collects the rows named prefix0, prefix1 and so on, leaving out the empty ones. A test can
    // thus ask for more rows than it expects, and a surplus line still shows up in the comparison.
    std::vector<std::string> lines(const std::string& prefix, int rows) {
        std::vector<std::string> out;
        for (int i = 0; i < rows; ++i) {
            const std::string t = text(prefix + std::to_string(i));
            if (!t.empty()) out.push_back(t);
        }
        return out;
    }
    // A wave that the guards have already won: beaten at the next minute.
    void beaten_wave() {
        // The attack minute T - 1 is already past and no titans are left, so the next pass finds
        // the wave over at once, with 100 guards still standing.
        store().setInt("atwar", 1);
        store().setString("titanlocation", "North");
        store().setInt("titancount", 0);
        store().setInt("titanwhenattack", T - 1);
        store().setInt("stationaryguardnorth", 100);
    }
};

TEST(away_panel, opens_after_ten_minutes_away_and_not_after_nine) {
    // Both sides of the limit, each in a fresh game, so that each absence is counted from T.
    for (const std::int32_t away : {9, 10}) {
        SCOPED_TRACE(away);
        journal_game g;
        g.at_minute(T + away);
        EXPECT_EQ(g.shown("awaypanel"), away >= 10);
        if (away < 10) continue;
        EXPECT_EQ(g.text("awaytitle"), "While you were away");
        EXPECT_EQ(g.text("awaytime"), "10 minutes");
        EXPECT_EQ(g.text("awayline0"), "Nothing happened");
        // Under the panel the map goes on: the map's own widgets are untouched.
        EXPECT_TRUE(g.shown("economyforboot"));
    }
}

TEST(away_panel, tells_the_events_in_order_with_their_time_and_the_totals) {
    journal_game g;
    // Measured from 21:20, the upgrade ends at T + 60, which is 22:20. The attack is set for T +
    // 200, or 00:40, so its warning comes ten minutes earlier at 00:30 and the first minute of
    // fighting is 00:41.
    g.store().setInt("farmsinupgrade", 1);
    g.store().setInt("farmsinupgradetime", T + 60);
    g.store().setInt("atwar", 1);
    g.store().setString("titanlocation", "North");
    g.store().setInt("titancount", 2000);
    g.store().setInt("titanwhenattack", T + 200);
    g.store().setInt("stationaryguardnorth", 5000);
    // Read before the pass, since the panel's food total must equal the change that the pass makes
    // in the store.
    const std::int32_t food = g.store().getInt("food");
    g.at_minute(T + 7 * 60 + 12);

    EXPECT_EQ(g.text("awaytime"), "7 hours 12 minutes");
    const journal& j = g.game.runtime->events();
    ASSERT_TRUE(j.last_away().has_value());
    const std::vector<journal_event>& events = j.last_away()->events;
    ASSERT_GE(events.size(), 3U);
    // The fake device's local time is UTC: 29000000 is 21:20.
    const std::vector<std::string> lines = g.lines("awayline", 7);
    // The hours are rounded down from the end of the absence at T + 432: the upgrade is 372
    // minutes old and gives 6 h, the warning 242 and gives 4 h, the battle 231 and gives 3 h.
    const std::vector<std::string> expected = {
        "22:20 · 6 h ago · The food farms reached level 2",
        "00:30 · 4 h ago · 2 000 titans are coming from the north",
        "00:41 · 3 h ago · The north wall's guards slew 432 titans; 847 guards fell",
    };
    EXPECT_EQ(lines, expected);
    // Gains and losses, each with its sign, thousands apart.
    const std::string totals = g.text("awaytotals");
    // With position 0, rfind matches only at the beginning, so this asks whether the totals start
    // with food.
    EXPECT_EQ(totals.rfind("food +" + grouped(g.store().getInt("food") - food) + " · ", 0), 0U) << totals;
    EXPECT_NE(totals.find(" · guards -847 · titans slain +432"), std::string::npos) << totals;
}

TEST(away_panel, waits_on_the_screens_with_the_clock_until_closed) {
    journal_game g;
    g.at_minute(T + 30);
    ASSERT_TRUE(g.shown("awaypanel"));
    // Left without closing: it waits for the next screen with the clock.
    g.open(std::string(screen_names::settings));
    // The settings screen runs no clock and has no such widget at all, so the test asks find for
    // null; shown() needs a widget to ask.
    EXPECT_EQ(g.game.screen().find("awaypanel"), nullptr);
    g.open(std::string(screen_names::economy));
    EXPECT_TRUE(g.shown("awaypanel"));
    // Escape closes the panel first, then goes back as it always does.
    g.game.runtime->host().press_key(engine::key::escape);
    g.game.frames(2);
    EXPECT_FALSE(g.shown("awaypanel"));
    EXPECT_EQ(g.game.screen().name(), screen_names::economy);
    g.game.runtime->host().press_key(engine::key::escape);
    g.game.frames(2);
    EXPECT_EQ(g.game.screen().name(), screen_names::main);
    // Two more seconds with the clock running must not bring back a panel that was closed.
    g.game.run(2);
    EXPECT_FALSE(g.shown("awaypanel"));
}

TEST(away_panel, waits_for_the_tutorial_to_end) {
    journal_game g;
    // While the tutorial is under way the report is held back, not dropped: once the step is set
    // to 999, a tenth of a second is enough for the panel to appear.
    g.store().setInt("tutorialstep", 3);
    g.at_minute(T + 30);
    EXPECT_FALSE(g.shown("awaypanel"));
    g.store().setInt("tutorialstep", 999);
    g.game.run(0.1);
    EXPECT_TRUE(g.shown("awaypanel"));
}

TEST(away_panel, waits_under_the_loading_cover_while_the_clock_is_out_of_reach) {
    journal_game g;
    g.at_minute(T + 30);
    ASSERT_TRUE(g.shown("awaypanel"));
    g.game.world.http.go_offline();
    g.game.run(2);
    ASSERT_TRUE(g.shown("loading"));
    EXPECT_FALSE(g.shown("awaypanel"));
    // Not closed: it comes back with the clock.
    g.at_minute(T + 31);
    EXPECT_FALSE(g.shown("loading"));
    EXPECT_TRUE(g.shown("awaypanel"));
    // Still the first report. The pass from T + 30 to T + 31 lasts one minute, too short to make a
    // report of its own and replace it.
    EXPECT_EQ(g.text("awaytime"), "30 minutes");
}

TEST(journal_screen, whats_next_opens_the_forecast_and_back_returns_to_the_journal) {
    journal_game g;
    g.open(std::string(screen_names::journal));
    g.press("whatsnext");
    // A press only asks for the other screen; the test lets a frame go by before it looks at the
    // name.
    g.game.frames(1);
    ASSERT_EQ(g.game.screen().name(), screen_names::forecast);
    g.press("back");
    g.game.frames(1);
    EXPECT_EQ(g.game.screen().name(), screen_names::journal);
}

TEST(journal_screen, a_long_list_scrolls_by_page_wheel_and_drag) {
    journal_game g;
    // A day a pass: twelve days, each under its heading, outgrow the rows.
    for (int day = 1; day <= 12; ++day) g.at_minute(T + day * 1440);
    g.open(std::string(screen_names::journal));
    const std::string first = g.text("journalline0");
    EXPECT_FALSE(g.enabled("journalup"));
    // One page reaches the end of the list, so the button goes dead and the oldest day lands in
    // row 20. Day 2 began at T + 1440 and the clock stands at T + 12 * 1440, hence 11 d ago.
    g.press("journaldown");
    EXPECT_NE(g.text("journalline0"), first);
    EXPECT_FALSE(g.enabled("journaldown"));
    EXPECT_EQ(g.text("journalline20"), "21:20 · 11 d ago · Day 2 began");
    g.press("journalup");
    EXPECT_EQ(g.text("journalline0"), first);
    // A drag up of two rows' height moves two lines; a notch of the wheel up brings them back.
    const std::string third = g.text("journalline2");
    // The second number is the drag and the first the wheel. Both are queued and take effect in
    // the next frame, which is why a frame follows each.
    g.game.runtime->host().queue_scroll({0.0f, -100.0f});
    g.game.frames(1);
    EXPECT_EQ(g.text("journalline0"), third);
    g.game.runtime->host().queue_scroll({120.0f, 0.0f});
    g.game.frames(1);
    EXPECT_EQ(g.text("journalline0"), first);
}

TEST(away_panel, shows_on_every_screen_that_runs_the_clock_and_only_there) {
    // Compares the list of screens that run the clock with what every screen in the catalogue
    // really does, so a screen added to one and not to the other fails here.
    const std::vector<std::string_view> clocked = screens_with_clock();
    for (const std::string_view name : screen_catalogue()) {
        SCOPED_TRACE(std::string(name));
        journal_game g;
        g.open(std::string(name));
        g.at_minute(T + 20);
        // A pass leaves its minute in this key, so the key tells whether the clock ran, whatever
        // the list says.
        const bool ran = g.store().getInt("lastepochminutes") == T + 20;
        const bool listed = std::find(clocked.begin(), clocked.end(), name) != clocked.end();
        EXPECT_EQ(ran, listed);
        // The order matters: on a screen without the panel the left side is false, and shown() is
        // not asked about a widget that does not exist.
        EXPECT_EQ(g.game.screen().find("awaypanel") != nullptr && g.shown("awaypanel"), listed);
    }
}

TEST(journal_screen, lists_the_journal_by_day_newest_first_across_a_restart) {
    journal_game g;
    g.store().setInt("farmsinupgrade", 1);
    g.store().setInt("farmsinupgradetime", T + 60);
    g.at_minute(T + 2 * 1440);
    g.game.restart();
    // The restarted game has no screen open yet, so the new minute is put on the fake server
    // first, and the opened map then fetches it.
    g.game.online(T + 2 * 1440 + 30);
    g.open(main_screen);
    g.game.run(2);
    // The clock moved on 30 minutes across the restart, which is enough for a report.
    ASSERT_TRUE(g.shown("awaypanel"));
    g.press("journalbutton");
    g.game.frames(1);
    ASSERT_EQ(g.game.screen().name(), screen_names::journal);
    EXPECT_EQ(g.text("journaltitle"), "Journal");
    // 29000000 is 2025-02-19 21:20 UTC; a catch-up pass tells the last day it reached.
    const std::vector<std::string> lines = g.lines("journalline", 6);
    // Day 2 has no line, since the pass over two days tells only the newest. The upgrade is 2880 +
    // 30 - 60 = 2850 minutes old, just short of two days, and so reads 1 d ago.
    const std::vector<std::string> expected = {
        "— 2025-02-21 —",
        "21:20 · 30 min ago · Day 3 began",
        "— 2025-02-19 —",
        "22:20 · 1 d ago · The food farms reached level 2",
    };
    EXPECT_EQ(lines, expected);
    // The last away report is there too, over the list.
    g.press("journallastaway");
    EXPECT_TRUE(g.shown("awaypanel"));
    // The report covers the list, and closing it uncovers the list without leaving the screen.
    EXPECT_FALSE(g.shown("journalline0"));
    g.press("awayclose");
    EXPECT_TRUE(g.shown("journalline0"));
    g.press("back");
    g.game.frames(1);
    EXPECT_EQ(g.game.screen().name(), screen_names::main);
}

TEST(journal_screen, speaks_the_chosen_language_and_english_otherwise) {
    // German and an empty choice both fall back to English.
    const std::vector<std::pair<std::string, std::string>> cases = {{"fr", "Pendant votre absence"},
                                                                    {"ru", "Пока вас не было"},
                                                                    {"de", "While you were away"},
                                                                    {"", "While you were away"}};
    for (const auto& [lang, title] : cases) {
        SCOPED_TRACE(lang);
        journal_game g;
        g.store().setString("lang", lang);
        g.at_minute(T + 15);
        EXPECT_EQ(g.text("awaytitle"), title);
    }
}

TEST(journal_ticker, tells_news_while_playing_and_counts_it_until_the_journal_opens) {
    journal_game g;
    EXPECT_TRUE(g.shown("journalbutton"));
    EXPECT_FALSE(g.shown("journalbadge"));
    g.beaten_wave();
    // A one-minute pass makes no away report, so the news has to come through the ticker.
    g.at_minute(T + 1);
    EXPECT_FALSE(g.shown("awaypanel"));
    ASSERT_TRUE(g.shown("journalticker"));
    EXPECT_EQ(g.text("journaltickertext").rfind("The wave from the north was beaten: ", 0), 0U);
    EXPECT_TRUE(g.shown("journalbadge"));
    EXPECT_EQ(g.text("journalcount"), "1");
    // Half a second beyond the ticker's time. The text goes away, but the count stays until the
    // journal is opened.
    g.game.run(tickerpuppeteer::seconds_shown + 0.5);
    EXPECT_FALSE(g.shown("journalticker"));
    EXPECT_EQ(g.text("journalcount"), "1");

    // An achievement paid on its screen is news on the map.
    g.store().setInt(achievement_rules[1].stat, achievement_rules[1].threshold);
    g.open(std::string(screen_names::achievements));
    g.open(main_screen);
    ASSERT_TRUE(g.shown("journalticker"));
    EXPECT_EQ(g.text("journaltickertext"), "Achievement paid: 50 prisms");
    EXPECT_EQ(g.text("journalcount"), "2");

    g.press("journalbutton");
    g.game.frames(1);
    g.press("back");
    g.game.frames(1);
    // Opening the journal is what marks the news as read; the badge is looked for after returning
    // to the map, where it would show.
    EXPECT_FALSE(g.shown("journalbadge"));
}

TEST(journal_ticker, stays_off_the_tutorial) {
    journal_game g;
    g.store().setInt("tutorialstep", 4);
    g.game.frames(1);
    EXPECT_FALSE(g.shown("journalbutton"));
    EXPECT_FALSE(g.shown("journalbadge"));
}

TEST(journal_words, says_spans_times_and_numbers) {
    const journal_words en("eng");
    // At most two units are said, and minutes are dropped from a day upwards: 1441 is still 1 day,
    // and 3000 is two days of 1440 with 120 minutes over.
    const struct {
        std::int64_t minutes;
        const char* said;
    } spans[] = {
        {0, "0 minutes"}, {1, "1 minute"}, {59, "59 minutes"},       {60, "1 hour"},      {432, "7 hours 12 minutes"},
        {1440, "1 day"},  {1441, "1 day"}, {3000, "2 days 2 hours"}, {525600, "365 days"}};
    for (const auto& s : spans) {
        SCOPED_TRACE(s.minutes);
        EXPECT_EQ(en.span(s.minutes), s.said);
    }
    EXPECT_EQ(en.ago(T, T), "just now");
    EXPECT_EQ(en.ago(T, T + 59), "59 min ago");
    // Hours are rounded down: 4 hours 59 minutes is still 4 h.
    EXPECT_EQ(en.ago(T, T + 4 * 60 + 59), "4 h ago");
    EXPECT_EQ(en.ago(T, T + 3 * 1440), "3 d ago");
    EXPECT_EQ(grouped(1840), "1 840");
    EXPECT_EQ(grouped(-1234567), "-1 234 567");
    EXPECT_EQ(grouped(999), "999");
    // The second argument is the local offset in minutes. T is 21:20 UTC, so 180 more gives 00:20
    // on the next day, and 22 hours less gives 23:20 on the day before.
    EXPECT_EQ(calendar_day(T, 180), "2025-02-20");
    EXPECT_EQ(calendar_day(T, -22 * 60), "2025-02-18");
    EXPECT_EQ(journal_words("xx").lang(), "eng");
}

TEST(journal_words, one_titan_or_guard_is_said_in_the_singular) {
    const journal_event one_each{T, journal_kind::battle, {{"direction", "North"}, {"slain", 1}, {"lost", 1}}};
    const journal_event many{T, journal_kind::battle, {{"direction", "North"}, {"slain", 1840}, {"lost", 2}}};
    const journal_event one_guard{T, journal_kind::guards, {{"direction", "East"}, {"count", 1}}};
    // The noun has to agree with its own number, and in some languages the verb does too, as cayó
    // and cayeron show. In the event with many titans the guards lost are 2, the smallest plural.
    const struct {
        const char* lang;
        // A reference, so the events above must outlive the table.
        const journal_event& event;
        const char* said;
    } cases[] = {
        {"eng", one_each, "The north wall's guards slew 1 titan; 1 guard fell"},
        {"eng", many, "The north wall's guards slew 1 840 titans; 2 guards fell"},
        {"eng", one_guard, "1 guard reached the east wall"},
        {"fr", one_each, "Les gardes du mur nord ont tué 1 titan ; 1 garde est tombé"},
        {"fr", many, "Les gardes du mur nord ont tué 1 840 titans ; 2 gardes sont tombés"},
        {"fr", one_guard, "1 garde a atteint le mur est"},
        {"pt", one_each, "Os guardas da muralha norte mataram 1 titã; 1 guarda caiu"},
        {"pt", one_guard, "1 guarda chegou à muralha leste"},
        {"es", one_each, "Los guardias de la muralla norte mataron 1 titán; cayó 1 guardia"},
        {"es", many, "Los guardias de la muralla norte mataron 1 840 titanes; cayeron 2 guardias"},
        {"es", one_guard, "1 guardia llegó a la muralla este"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.said);
        EXPECT_EQ(journal_words(c.lang).sentence(c.event), c.said);
    }
}

// Each text in each language names the same details as its English, so no
// translation shows a hole or a stray brace.
TEST(journal_words, every_translation_names_the_details_its_english_does) {
    // The details named, each once: a word that agrees with a number
    // ({count|guard|guards}) names the number's detail again.
    const auto names = [](std::string_view text) {
        std::vector<std::string> out;
        for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
            // For {count|guard|guards} the inside is everything between the braces, and the cut at
            // the first bar leaves count. Without a bar, find gives npos and the whole inside is
            // kept.
            const std::string_view inside = text.substr(open + 1, text.find('}', open) - open - 1);
            out.emplace_back(inside.substr(0, inside.find('|')));
        }
        // Sorted first because unique drops only equal neighbours. It also makes the order of
        // words in a language irrelevant.
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    };
    for (const journaltext& t : journaltexts) {
        SCOPED_TRACE(std::string(t.id) + " " + std::string(t.lang));
        const auto english = std::find_if(journaltexts.begin(), journaltexts.end(),
                                          [&](const journaltext& e) { return e.id == t.id && e.lang == "eng"; });
        // Stops here when a text has no English, because the next line reads through the iterator.
        ASSERT_NE(english, journaltexts.end());
        EXPECT_EQ(names(t.text), names(english->text));
        // The row counts itself, so one is the right number; two would leave it open which text is
        // used.
        const std::size_t duplicates =
            std::count_if(journaltexts.begin(), journaltexts.end(),
                          [&](const journaltext& e) { return e.id == t.id && e.lang == t.lang; });
        EXPECT_EQ(duplicates, 1U);
    }
    // Every kind of event has its sentence in English.
    for (const std::string_view kind : journal_kind_names) {
        SCOPED_TRACE(std::string(kind));
        // These two kinds are worded by outcome, so ring is looked up as ring.fell and reclaim as
        // reclaim.won, while the others use their own name as the id.
        const bool two_ways = kind == "ring" || kind == "reclaim";
        const std::string id = std::string(kind) + (two_ways ? (kind == "ring" ? ".fell" : ".won") : "");
        EXPECT_TRUE(std::any_of(journaltexts.begin(), journaltexts.end(),
                                [&](const journaltext& e) { return e.id == id && e.lang == "eng"; }));
    }
}

}  // namespace
}  // namespace durnhollow
