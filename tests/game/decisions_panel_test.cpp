/*
 * Checks what the player sees of the daily event and the six decrees on the decisions screen:
 * texts, enabled buttons, emblems, warnings and timer bars. A test writes keys to the store, lets
 * a frame pass and reads the widgets back, because the panel takes over store changes in its
 * frames. Two things outlive a frame and shape many cases here: a button once disabled stays so
 * until the screen is opened again, and the riots' loss is recorded in the store so that it is not
 * taken twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/host.h"
#include "tests/game/decisions_game.h"

namespace durnhollow {
namespace {

using testing::decisions_game;

constexpr const char* quiet_desk = "No news reaches your desk today.\nThe first ten days of the siege are behind us.";

TEST(decisions_panel, shows_the_days_event_with_its_answers) {
    // The key carries the day's number, so on day 3 the panel reads eventday3, where 2 picks the
    // riots. With riotreduce already 1 the loss counts as taken.
    decisions_game d({{"eventday3", 2}, {"riotreduce", 1}});
    EXPECT_EQ(d.text("eventdesc"),
              "Riots:\nThe peace has been disturbed by the citizen and you lost 20% stability\nSpend 5000 "
              "food?\nOr do nothing for now?");
    EXPECT_EQ(d.text("option1text"), "Spend 5000 food");
    EXPECT_EQ(d.text("option2text"), "do nothing for now");
    EXPECT_TRUE(d.enabled("option1"));
    EXPECT_TRUE(d.enabled("option2"));

    // The tenth event's answers are the other way round from its story.
    d.set({{"day", 10}, {"eventday10", 10}});
    // The panel picks up the new day and its event in this frame; without it the labels would
    // still be those of day 3.
    d.game.frames(1);
    EXPECT_EQ(d.text("option1text"), "3000 manpower");
    EXPECT_EQ(d.text("option2text"), "Cavalry horses");
}

TEST(decisions_panel, from_day_11_writes_no_event_and_offers_no_answer) {
    // The fixture puts its own day 3 first in the list, so this later pair has the last word and
    // the screen opens on day 11.
    decisions_game d({{"day", 11}});
    EXPECT_EQ(d.text("eventdesc"), quiet_desk);
    for (const char* w : {"option1", "option2", "option1text", "option2text"}) {
        EXPECT_FALSE(d.widget(w).visible()) << w;
    }
    EXPECT_EQ(d.text("option1text"), "");
}

TEST(decisions_panel, an_answered_event_disables_both_answers_for_as_long_as_the_screen_is_open) {
    decisions_game d({{"eventday3", 3}});
    // Full opacity before the answer, so the later comparisons prove that answering dims the
    // labels.
    EXPECT_EQ(d.widget("option1text").alpha(), 1.0f);
    d.press("option2");
    EXPECT_FALSE(d.enabled("option1"));
    EXPECT_FALSE(d.enabled("option2"));
    EXPECT_LT(d.widget("option1text").alpha(), 1.0f);
    EXPECT_LT(d.widget("option2text").alpha(), 1.0f);
    // Nothing the store does re-enables them while the screen stays open...
    d.store().setInt("eventday3done", 0);
    d.game.frames(3);
    EXPECT_FALSE(d.enabled("option1"));
    // ...but they start interactable on each opening.
    d.open("decisions");
    EXPECT_TRUE(d.enabled("option1"));
    EXPECT_TRUE(d.enabled("option2"));
}

TEST(decisions_panel, an_event_answered_before_the_screen_opens_is_disabled_on_its_first_frame) {
    decisions_game d({{"eventday3", 5}, {"eventday3done", 1}});
    EXPECT_FALSE(d.enabled("option1"));
    EXPECT_FALSE(d.enabled("option2"));
    EXPECT_EQ(d.text("option1text"), "Great news");
}

TEST(decisions_panel, on_day_1_writes_the_day_and_its_flag_to_the_debug_log) {
    decisions_game d({{"day", 1}, {"eventday1", 3}});
    const auto kraak = [&d] {
        std::vector<std::string> lines;
        for (const auto& l : d.game.world.log.take()) {
            // With position 0, rfind can match only at the start, so this keeps the lines that
            // begin with KRAAK.
            if (l.text.rfind("KRAAK", 0) != 0) continue;
            EXPECT_EQ(l.level, platform::log_level::debug) << l.text;
            lines.push_back(l.text);
        }
        return lines;
    };
    // Day 1 followed by its flag 0, not the number ten; after the answer the flag makes it 11. The
    // second call sees just the new line because take empties the log.
    EXPECT_EQ(kraak(), std::vector<std::string>{"KRAAK10"});
    d.press("option1");
    EXPECT_EQ(kraak(), std::vector<std::string>{"KRAAK11"});

    d.set({{"day", 2}, {"eventday2", 3}});
    d.game.frames(2);
    EXPECT_TRUE(kraak().empty());
}

TEST(decisions_panel, the_riots_take_their_stability_once_when_first_shown) {
    struct riot_case {
        std::int32_t stability;
        std::int32_t after;
    };
    // Above 20 the loss is a plain 20: 25 gives 5 and 100 gives 80. At 20 or below the result is a
    // fixed 10, so 15 and 20 both end there and -5 is raised to it.
    for (const riot_case c : {riot_case{25, 5}, {15, 10}, {20, 10}, {100, 80}, {-5, 10}}) {
        decisions_game d({{"eventday3", 2}, {"stability", c.stability}});
        EXPECT_EQ(d.store().getInt("stability"), c.after) << c.stability;
        EXPECT_EQ(d.store().getInt("riotreduce"), 1);
        // Another frame, or another opening, takes nothing more.
        d.game.frames(5);
        d.open("decisions");
        EXPECT_EQ(d.store().getInt("stability"), c.after) << c.stability;
    }
}

TEST(decisions_panel, the_riots_cost_nothing_on_a_day_they_are_not_shown) {
    // The riots wait on day 4 while the screen shows day 3, so neither the stability nor the
    // riotreduce marker may move yet.
    decisions_game d({{"eventday3", 4}, {"eventday4", 2}, {"stability", 50}});
    EXPECT_EQ(d.store().getInt("stability"), 50);
    EXPECT_EQ(d.store().getInt("riotreduce"), 0);
    // An answered riots event still takes the loss when it is first shown.
    d.set({{"day", 4}, {"eventday4done", 1}});
    d.game.frames(1);
    EXPECT_EQ(d.store().getInt("stability"), 30);
}

TEST(decisions_panel, issued_decrees_are_disabled_and_stay_so_while_the_screen_is_open) {
    decisions_game d({{"decision2", 1}, {"decision5", 1}});
    for (int n = 1; n <= 6; ++n) {
        const std::string button = "decision" + std::to_string(n);
        EXPECT_EQ(d.enabled(button), n != 2 && n != 5) << button;
    }
    d.store().setInt("decision2", 0);
    d.game.frames(2);
    EXPECT_FALSE(d.enabled("decision2"));
    d.open("decisions");
    EXPECT_TRUE(d.enabled("decision2"));
}

TEST(decisions_panel, the_sixth_decree_shows_the_ideologys_text_and_only_its_emblem) {
    struct ideology_case {
        const char* ideology;
        const char* text;
    };
    for (const ideology_case c :
         {ideology_case{"Collectivism",
                        "Levée en masse:\nif titans are at inner wall, transform all manpower into stationary guards"},
          {"Democracy", "Capitalism:\n200% economy boost for 24 hours"},
          {"Monarchy", "Honorable spirit:\nfor 24 hours deal 3x damage to titans"}}) {
        decisions_game d;
        d.store().setString("ideology", c.ideology);
        // The fixture's list takes integers only, so the ideology string is written after the
        // first opening and the screen is opened anew to start with it.
        d.open("decisions");
        EXPECT_EQ(d.text("decision6text"), c.text);
        // The politics screen's emblems, one picture for each ideology.
        const std::pair<const char*, const char*> emblems[] = {{"Collectivism", "emblem_collectivism"},
                                                               {"Democracy", "emblem_democracy"},
                                                               {"Monarchy", "emblem_monarchy"}};
        for (const auto& [emblem, picture] : emblems) {
            // The emblem widgets are named after the ideologies, so comparing the names tells
            // which one must show. The std::string makes it a comparison of text, not of pointers.
            EXPECT_EQ(d.widget(emblem).visible(), std::string(emblem) == c.ideology) << c.ideology << " " << emblem;
            EXPECT_EQ(d.widget(emblem).picture(), picture);
        }
    }
}

TEST(decisions_panel, shows_what_the_decrees_are_judged_on) {
    decisions_game d({{"stability", 35}, {"food", 5000}, {"wood", 4999}, {"steel", 12}});
    EXPECT_EQ(d.text("decisionsstatus"), "stability 35   food 5000   wood 4999   steel 12");
    // Requisition takes 20 stability and gives 3000 of each resource: 35 becomes 15, 4999 wood
    // 7999 and 12 steel 3012. The frame inside press brings the status line up to date.
    d.press("decision1");
    EXPECT_EQ(d.text("decisionsstatus"), "stability 15   food 8000   wood 7999   steel 3012");
}

TEST(decisions_screen, leads_back_to_the_main_screen_and_its_buttons_all_reach_a_handler) {
    decisions_game d;
    // Asked before the press, because going back replaces the screen that screen() returns.
    EXPECT_TRUE(d.game.screen().dead_bindings().empty());
    d.press("back");
    EXPECT_EQ(d.game.screen().name(), "SampleScene 1");
}

TEST(decisions_panel, what_a_decree_asks_that_the_city_lacks_is_shown_before_the_press) {
    struct lack_case {
        std::int32_t stability, steel;
        const char* ideology;
        const char* wall;
        std::array<bool, 5> warned;  // decrees 1 to 5
        bool sixth_waits;
    };
    // The rows sit just beside the limits. Stability 59 warns decree 3 alone, 29 adds decree 1, 19
    // adds decree 2, and 4999 steel warns decrees 4 and 5. The sixth waits under Collectivism
    // until the inner ring, and also while there is no ideology; Democracy and Monarchy have it
    // ready at the outer ring.
    for (const lack_case& c : {
             lack_case{60, 5000, "Democracy", "outer", {false, false, false, false, false}, false},
             lack_case{59, 5000, "Democracy", "outer", {false, false, true, false, false}, false},
             lack_case{29, 5000, "Monarchy", "outer", {true, false, true, false, false}, false},
             lack_case{19, 4999, "Collectivism", "middle", {true, true, true, true, true}, true},
             lack_case{100, 5000, "Collectivism", "inner", {false, false, false, false, false}, false},
             lack_case{100, 5000, "", "outer", {false, false, false, false, false}, true},
         }) {
        SCOPED_TRACE(std::to_string(c.stability) + " " + c.ideology + " " + c.wall);
        decisions_game d({{"stability", c.stability}, {"steel", c.steel}});
        d.store().setString("ideology", c.ideology);
        d.store().setString("wall", c.wall);
        d.game.frames(1);
        for (std::size_t i = 0; i < c.warned.size(); ++i) {
            const std::string decree = "decision" + std::to_string(i + 1);
            EXPECT_EQ(d.widget(decree).warned(), c.warned[i]) << decree;
            EXPECT_TRUE(d.enabled(decree)) << decree;  // a press stays the handler's
        }
        EXPECT_EQ(d.text("decision6reason").empty(), !c.sixth_waits);
    }
}

TEST(decisions_panel, a_decree_that_gives_back_later_shows_its_bar_until_then) {
    decisions_game d({{"stability", 100}});
    d.store().setString("ideology", "Democracy");
    d.press("decision1");
    d.game.frames(1);
    ASSERT_TRUE(d.widget("decision1bar").visible());
    EXPECT_FALSE(d.widget("decision3bar").visible());
    // 360 of 1440 minutes have gone, so the fill must be 0.25 of the bar's own width; taking the
    // ratio keeps the test free of the layout's size.
    d.at_minute(d.start + 360);  // a quarter of the day
    EXPECT_NEAR(d.widget("decision1barfill").frame().w / d.widget("decision1bar").frame().w, 0.25f, 1e-4);
    // Under Democracy the sixth decree starts capitalism, so the other ideology's bar must stay
    // hidden.
    d.press("decision6");
    d.game.frames(1);
    EXPECT_TRUE(d.widget("capitalismbar").visible());
    EXPECT_FALSE(d.widget("honorablespiritbar").visible());
}

}  // namespace
}  // namespace durnhollow
