/*
 * Drives the technology screen from outside and checks what it shows. A test writes keys into the
 * store, presses a widget or queues scroll input on the host, lets frames run, then reads texts,
 * buttons, locks and bars back from the widgets. A change in the store shows once a frame has run,
 * so frames(1) stands between a write and its check, while the screen can be read directly after
 * at_minute. The paging tests depend on pauses as well, since a swipe ends with time or with the
 * release of the pointer. Fixtures are built afresh, so no page or research carries over between
 * tests.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "economy/researchtable.h"
#include "economy/technologypuppeteer.h"
#include "state/screennames.h"
#include "tests/game/technology_game.h"

namespace durnhollow {
namespace {

using testing::technology_game;
constexpr std::int32_t T = technology_game::start;

// The set drops repeats, so a row repeated in place of another leaves it one short of
// research_table, and find_research turns away a key the table lacks. Together they show that no
// technology is left without a row.
TEST(technology_panel, lists_every_technology_once_with_its_label_and_button) {
    std::set<std::string_view> keys;
    technology_game t;
    for (const technology_panel_row& row : technologypuppeteer::rows()) {
        keys.insert(row.key);
        EXPECT_NE(find_research(row.key), nullptr) << row.key;
        EXPECT_EQ(t.widget(std::string(row.label)).kind(), engine::widget_kind::label) << row.label;
        EXPECT_EQ(t.widget(std::string(row.button)).kind(), engine::widget_kind::button) << row.button;
    }
    EXPECT_EQ(keys.size(), research_table.size());
    EXPECT_EQ(t.text("recruitment"), "Not started");
    // A label a cost, so that one short in the stores is warned alone.
    EXPECT_EQ(t.text("gascylinderscoststeel"), "10000 steel");
    // Two costs mean two labels, each named by the technology, "cost" and the resource.
    EXPECT_EQ(t.text("ultrahardsteelcoststeel"), "8000 steel");
    EXPECT_EQ(t.text("ultrahardsteelcostwood"), "5000 wood");
    EXPECT_EQ(t.text("capturesquadscostprism"), "200 prisms");
    EXPECT_EQ(t.text("vmeneeds"), "Gas Cylinders, Ultrahard Steel, Support Equipment");
    EXPECT_EQ(t.text("gascylindersneeds"), "Nothing");
}

// Hours are cut, not rounded: 121 minutes read as 2 hours and 119 as 1. The change to minutes
// comes at exactly 60, so 61 is still "1 hours left".
TEST(technology_panel, time_left_turns_from_hours_to_minutes_in_the_last_hour) {
    struct shown {
        std::int32_t left;
        const char* text;
    };
    technology_game t;
    statestore& s = t.store();
    s.setInt("raincoatresearch", 1);
    for (const shown c : {shown{720, "12 hours left"},
                          {121, "2 hours left"},
                          {119, "1 hours left"},
                          {61, "1 hours left"},
                          {60, "60 minutes left"},
                          {1, "1 minutes left"},
                          {0, "0 minutes left"},
                          {-5, "-5 minutes left"}}) {
        // The end is moved relative to epochminutes and the clock stays put, so no new minute
        // completes the research. That is how 0 and -5 can be seen on a run that is still open.
        s.setInt("raincoatresearchtime", s.getInt("epochminutes") + c.left);
        t.game.frames(1);
        EXPECT_EQ(t.text("raincoat"), c.text) << c.left;
        // A running research leaves its button open; it is being done that closes it.
        EXPECT_TRUE(t.widget("raincoatbutton").interactable());
    }
}

TEST(technology_panel, a_pressed_button_shows_its_run_and_done_closes_it) {
    technology_game t;
    statestore& s = t.store();
    s.setInt("steel", 20000);
    s.setInt("wood", 20000);
    t.research("recruitmentcamp");
    t.game.frames(1);
    EXPECT_EQ(t.text("recruitment"), "24 hours left");
    // 1400 of the 1440 minutes are gone, which leaves 40. At T + 1440 the end is reached exactly,
    // and that already counts as done.
    t.at_minute(T + 1400);
    EXPECT_EQ(t.text("recruitment"), "40 minutes left");
    t.at_minute(T + 1440);
    EXPECT_EQ(t.text("recruitment"), "Done");
    EXPECT_FALSE(t.widget("recruitmentbutton").interactable());
    // Reopened, the screen closes the button again on its first frame.
    t.game.open("technology");
    t.game.frames(1);
    EXPECT_EQ(t.text("recruitment"), "Done");
    EXPECT_FALSE(t.widget("recruitmentbutton").interactable());
}

// The done key of one formation closes the buttons of all three, but only form3, neither running
// nor done, gets the lock with the reason. form2 is under way, so it keeps its countdown (600 / 60
// = 10 hours) and shows no lock.
TEST(technology_panel, one_formation_done_closes_all_three_while_another_keeps_its_time) {
    technology_game t;
    statestore& s = t.store();
    s.setInt("form2research", 1);
    s.setInt("form2researchtime", T + 600);
    s.setInt("form1", 1);
    t.game.frames(1);
    EXPECT_EQ(t.text("form1"), "Done");
    EXPECT_EQ(t.text("form2"), "10 hours left");
    EXPECT_EQ(t.text("form3"), "Not started");
    for (const char* b : {"form1button", "form2button", "form3button"}) EXPECT_FALSE(t.widget(b).interactable()) << b;
    EXPECT_TRUE(t.widget("form3lock").active());
    EXPECT_EQ(t.text("form3locked"), "Closed: Titan Hunting Formation was chosen");
    EXPECT_FALSE(t.widget("form2lock").active());
    // A run begun before the choice was closed still completes at its end.
    t.at_minute(T + 600);
    EXPECT_EQ(t.text("form2"), "Done");
}

TEST(technology_panel, a_granted_technology_reads_done_without_ever_showing_a_time) {
    technology_game t;
    // Only the done key is written, with no started key or end time beside it. The screen must
    // therefore take "Done" from this key alone; ultrahardsteel, left untouched, shows that the
    // other cards stay open.
    t.store().setInt("cavalry", 1);
    t.game.frames(1);
    EXPECT_EQ(t.text("cavalry"), "Done");
    EXPECT_FALSE(t.widget("cavalrybutton").interactable());
    EXPECT_TRUE(t.widget("cavalrydone").active());
    EXPECT_FALSE(t.widget("ultrahardsteeldone").active());
    EXPECT_TRUE(t.widget("ultrahardsteelbutton").interactable());
}

// The lock text lists just the needs that are still unmet, so it gets shorter as the store fills:
// first the expeditions drop out at 10, then the horses, and with nothing left to name the lock
// goes away.
TEST(technology_panel, a_locked_card_says_what_it_lacks_until_it_has_it) {
    technology_game t;
    statestore& s = t.store();
    EXPECT_FALSE(t.widget("gascylinderslock").active());
    EXPECT_TRUE(t.widget("form1lock").active());
    EXPECT_EQ(t.text("form1locked"), "Locked: needs 10 expeditions sent, Cavalry Horses");
    EXPECT_EQ(t.text("gunpowderresearchedlocked"), "Locked: needs Gunpowder brought home by scouts");
    s.setInt("expedition", 10);
    t.game.frames(1);
    EXPECT_EQ(t.text("form1locked"), "Locked: needs Cavalry Horses");
    s.setInt("cavalry", 1);
    t.game.frames(1);
    EXPECT_FALSE(t.widget("form1lock").active());
}

// Walks the table in its own order, two cards to a page, so the cards must stand on the screen in
// the order of research_table. The stores are filled again on each turn, which keeps the cost of
// earlier presses from deciding a later one.
TEST(technology_panel, the_arrows_page_through_the_row_and_every_button_researches_its_own) {
    technology_game t;
    statestore& s = t.store();
    EXPECT_EQ(t.text("techpage"), "1 / 13");
    EXPECT_FALSE(t.widget("scrollleft").interactable());
    for (std::size_t i = 0; i < research_table.size(); ++i) {
        const research_technology& r = research_table[i];
        // Even indexes begin a page: i = 2 turns to page 2 and i = 24 to page 13.
        if (i > 0 && i % 2 == 0) t.press("scrollright");
        // Everything affordable and every need met, so that the press is what decides.
        for (std::string_view resource : {"food", "wood", "steel", "prism"}) s.setInt(resource, 1'000'000);
        for (const research_need& n : r.needs) {
            // A need slot with an empty key is unused. A need that gives no count is met by 1.
            if (!n.key.empty()) s.setInt(n.key, n.at_least == 0 ? 1 : n.at_least);
        }
        t.game.frames(1);
        const std::string card = std::string(r.keys.done) + "card";
        ASSERT_TRUE(t.widget(card).visible()) << card << " on page " << t.text("techpage");
        const auto frame = t.widget(card).placed_frame();
        // Being visible is not enough: the card has to lie whole within the 720 units of width,
        // not half over an edge.
        EXPECT_GE(frame.x, 0.0f) << card;
        EXPECT_LE(frame.x + frame.w, 720.0f) << card;
        std::string button = std::string(r.keys.done) + "button";
        // The label and button of recruitmentcamp are named without "camp", while its card and bar
        // keep the full key, so the naming rule needs this exception.
        if (r.keys.done == "recruitmentcamp") button = "recruitmentbutton";
        t.press(button);
        // The started key comes from the same table row as the button's name, so a button wired to
        // another technology fails here.
        EXPECT_EQ(s.getInt(r.keys.started), 1) << button;
    }
    EXPECT_EQ(t.text("techpage"), "13 / 13");
    EXPECT_FALSE(t.widget("scrollright").interactable());
    EXPECT_FALSE(t.widget("gascylinderscard").visible());
    t.press("scrollleft");
    EXPECT_EQ(t.text("techpage"), "12 / 13");
    EXPECT_TRUE(t.widget("scrollright").interactable());
}

TEST(technology_panel, a_drag_or_a_wheel_turn_pages_through_the_row_and_a_short_nudge_does_not) {
    technology_game t;
    auto& host = t.game.runtime->host();
    // Spreads dx evenly over the frames, one move in each, so drag(-120, 6) is six moves of -20.
    // Negative goes to the next page, positive to the one before.
    const auto drag = [&](float dx, int frames) {
        for (int i = 0; i < frames; ++i) {
            host.queue_scroll({dx / static_cast<float>(frames), 0.0f});
            t.game.frames(1);
        }
    };
    drag(-40, 4);  // a nudge: less than a quarter page
    // A second without moves ends the swipe. Without these pauses the next drag would count as
    // part of the last one and turn no page of its own.
    t.game.run(1);
    EXPECT_EQ(t.text("techpage"), "1 / 13");
    drag(-40, 4);  // the nudge was forgotten in the pause: still not enough
    EXPECT_EQ(t.text("techpage"), "1 / 13");
    drag(-120, 6);  // a drag to the left brings the next page
    EXPECT_EQ(t.text("techpage"), "2 / 13");
    t.game.run(1);
    drag(-600, 12);  // one long swipe is one page, however long
    EXPECT_EQ(t.text("techpage"), "3 / 13");
    t.game.run(1);
    drag(200, 2);  // back the other way
    EXPECT_EQ(t.text("techpage"), "2 / 13");
    t.game.run(1);
    drag(200, 2);
    EXPECT_EQ(t.text("techpage"), "1 / 13");
    t.game.run(1);
    host.queue_scroll({120.0f, 0.0f});  // already at the first page: nothing before it
    t.game.frames(1);
    EXPECT_EQ(t.text("techpage"), "1 / 13");
}

// A swipe is one page whatever its rate: the frames between the pointer's
// moves (the pointer is read at its own rate, not every frame) do not end it.
TEST(technology_panel, one_swipe_turns_one_page_whether_its_moves_are_dense_sparse_or_slow) {
    struct swipe {
        const char* name;
        int moves;
        int frames_apart;  // at 60 frames a second
    };
    // Each swipe travels 250 units in all, more than twice the 120 that turn a page in the test
    // above. What is left over after the first turn must therefore be swallowed and not add up to
    // a second page. The widest gap, 15 frames or 250 ms, must not end the swipe, while the full
    // second after it must.
    const swipe swipes[] = {
        {"dense: a move every frame", 25, 1},
        {"sparse: ten moves 30 ms apart", 10, 2},
        {"slow: ten moves over 1.2 s", 10, 7},
        {"slower: five moves 250 ms apart", 5, 15},
    };
    for (const swipe& w : swipes) {
        SCOPED_TRACE(w.name);
        // A new game for each rate, so that each starts on page 1 with no swipe pending.
        technology_game t;
        auto& host = t.game.runtime->host();
        for (int i = 0; i < w.moves; ++i) {
            host.queue_scroll({-250.0f / static_cast<float>(w.moves), 0.0f});
            t.game.frames(w.frames_apart);
        }
        t.game.run(1);
        EXPECT_EQ(t.text("techpage"), "2 / 13");
        // The next swipe, after the pause, turns the next page.
        for (int i = 0; i < w.moves; ++i) {
            host.queue_scroll({-250.0f / static_cast<float>(w.moves), 0.0f});
            t.game.frames(w.frames_apart);
        }
        t.game.run(1);
        EXPECT_EQ(t.text("techpage"), "3 / 13");
    }
}

// A drag goes on while the pointer is held, however long it rests between
// moves (a busy machine); letting go ends it.
TEST(technology_panel, a_held_drag_with_long_rests_turns_one_page_and_letting_go_ends_it) {
    technology_game t;
    auto& host = t.game.runtime->host();
    // While the pointer is held, rests of half a second do not end the drag: ten moves of -16 add
    // up to -160 and turn the page.
    host.set_pointer_held(true);
    for (int i = 0; i < 10; ++i) {
        host.queue_scroll({-16.0f, 0.0f});
        t.game.run(0.5);
    }
    EXPECT_EQ(t.text("techpage"), "2 / 13");
    // Another -160 in the same hold turns nothing, since the drag has already had its page.
    for (int i = 0; i < 10; ++i) {
        host.queue_scroll({-16.0f, 0.0f});
        t.game.run(0.5);
    }
    EXPECT_EQ(t.text("techpage"), "2 / 13");
    host.set_pointer_held(false);
    // The release has to last for a frame, or the screen would never see the pointer up and would
    // take the next move for the same drag.
    t.game.frames(1);
    host.set_pointer_held(true);
    host.queue_scroll({-120.0f, 0.0f});
    t.game.frames(1);
    EXPECT_EQ(t.text("techpage"), "3 / 13");
    host.set_pointer_held(false);
}

TEST(technology_panel, back_opens_the_main_screen) {
    technology_game t;
    t.press("back");
    t.game.frames(1);
    EXPECT_EQ(t.game.screen().name(), screen_names::main);
}

TEST(technology_panel, a_cost_short_in_the_stores_is_warned_alone_and_a_run_fills_its_bar) {
    technology_game t;
    const research_technology& camp = *find_research("recruitmentcamp");
    const research_cost& first = camp.costs[0];
    const research_cost& second = camp.costs[1];
    // An empty resource marks an unused cost slot; the test needs two real costs to tell them
    // apart.
    ASSERT_FALSE(second.resource.empty());
    // One unit short for the first cost and the exact amount for the second: only the first is
    // warned, so having just enough counts as enough.
    t.store().setInt(std::string(first.resource), first.amount - 1);
    t.store().setInt(std::string(second.resource), second.amount);
    t.game.frames(1);
    EXPECT_TRUE(t.widget(research_cost_widget(camp.keys.done, first.resource)).warned());
    EXPECT_FALSE(t.widget(research_cost_widget(camp.keys.done, second.resource)).warned());
    EXPECT_TRUE(t.widget("recruitmentbutton").interactable());  // the handler refuses, silently

    t.store().setInt(std::string(first.resource), first.amount);
    t.research("recruitmentcamp");
    t.game.frames(1);
    // Its card stands on a later page: the bar is shown with it.
    ASSERT_TRUE(t.widget("recruitmentcampbar").active());
    // Half of the camp's 1440 minutes, so the fill is half as wide as the bar.
    t.at_minute(T + camp.minutes / 2);
    EXPECT_NEAR(t.widget("recruitmentcampbarfill").frame().w / t.widget("recruitmentcampbar").frame().w, 0.5f, 1e-4);
    t.at_minute(T + camp.minutes);
    EXPECT_FALSE(t.widget("recruitmentcampbar").active());
}

}  // namespace
}  // namespace durnhollow
