/*
 * Plays the game by keyboard and holds the result against the same thing done by pointer. Several
 * tests open two games from the same starting state, send keys to one and a button press to the
 * other, run equal frames on both and compare their snapshots. The helpers at the top read the
 * focus, send keys one frame at a time and walk the focus ring to a named widget. Tests over the
 * screen catalogue take in new screens by themselves, and the last few put several keys into one
 * frame, where a screen or panel changes between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/focus.h"
#include "engine/key.h"
#include "engine/keyboard.h"
#include "screens/screencatalog.h"
#include "state/screennames.h"
#include "tests/game/running_game.h"
#include "tests/game/tutorial_game.h"
#include "widgets/keys_help_panel.h"

namespace durnhollow {
namespace {

using engine::key;
using testing::running_game;
using testing::tutorial_game;

// Returns a copy of the name, so the result outlives the widget's screen. "none" stands for no
// focus, which spares callers a null check.
std::string focused(testing::headless_game& game) {
    const engine::widget* w = game.runtime->host().focused();
    return w != nullptr ? w->name() : "none";
}

// As the player does it: a key, then the frame that follows.
void keys(testing::headless_game& game, const std::vector<key>& ks) {
    // A frame after each key lets the next one meet whatever the last one opened. Tests that need
    // several keys within one frame call queue_key on the host instead.
    for (key k : ks) {
        game.runtime->host().press_key(k);
        game.frames(1);
    }
}

// Tab until the ring stands on `name`; false when a whole round never finds it.
bool tab_to(testing::headless_game& game, const std::string& name) {
    // The key comes before the comparison, so one round also covers the widget focused at the
    // start: in a ring of A, B, C with B focused, the presses visit C, A, then B. An empty ring
    // gives false without a key pressed. No frame runs here; the focus is read straight after each
    // key.
    const std::size_t round = engine::focus::ring(game.screen()).size();
    for (std::size_t i = 0; i < round; ++i) {
        game.runtime->host().press_key(key::tab);
        if (focused(game) == name) return true;
    }
    return false;
}

// The map, and the language chooser (which has nothing to go back to).
bool has_no_way_back(std::string_view screen) {
    return screen == screen_names::main || screen == screen_names::lang;
}

TEST(keyboard_play, escape_on_every_screen_is_a_click_on_its_back_button) {
    for (const std::string_view name : screen_catalogue()) {
        const std::string screen(name);
        SCOPED_TRACE(screen);
        running_game by_key({screen});
        running_game by_pointer({screen});
        const engine::widget* back = engine::keyboard::way_back(by_key.game.screen());
        // Here Escape must do nothing at all, so the generation and the snapshot are taken before
        // the key and compared after it. The pointer game has no button to press and stays unused.
        if (has_no_way_back(screen)) {
            EXPECT_EQ(back, nullptr);
            const auto before = by_key.snapshot();
            const auto generation = by_key.game.runtime->host().screen_generation();
            keys(by_key.game, {key::escape});
            EXPECT_EQ(by_key.game.runtime->host().screen_generation(), generation);
            EXPECT_EQ(by_key.snapshot(), before);
            continue;
        }
        // Fatal, because the pointer is followed on the next lines; a failure here also ends the
        // loop, leaving later screens unchecked.
        ASSERT_NE(back, nullptr);
        // What the player sees on it says so.
        EXPECT_TRUE(back->text().starts_with("Back")) << back->name() << ": " << back->text();
        const std::string button = back->name();  // the widget goes with its screen
        keys(by_key.game, {key::escape});
        by_pointer.press(button);
        // Matches the frame that keys() ran after Escape, so both games have run the same time
        // when compared.
        by_pointer.game.frames(1);
        // Two games that both ignored their input would agree with each other; this makes sure the
        // screen was really left.
        EXPECT_NE(by_key.game.screen().name(), screen);
        EXPECT_EQ(by_key.game.screen().name(), by_pointer.game.screen().name());
        EXPECT_EQ(by_key.snapshot(), by_pointer.snapshot());
    }
}

// Shows the panel a close button stands on, as the panel's own opening does.
void show_panel_of(engine::widget& close) {
    // Starts at the parent and climbs to the root, so a panel nested in hidden ones shows too. The
    // close button's own active flag is left as it was.
    for (engine::widget* w = close.parent(); w != nullptr; w = w->parent()) w->set_active(true);
}

TEST(keyboard_play, escape_on_every_panel_is_a_click_on_its_close_whatever_its_name) {
    // Collects the names met on the way, for the check after the loops.
    std::set<std::string> closes;
    for (const std::string_view name : screen_catalogue()) {
        const std::string screen(name);
        std::vector<std::string> on_screen;
        {
            // A game opened just to find the close buttons, by role and not by name. It ends with
            // this block, so the names are kept as copies and not as widget pointers.
            running_game g({screen});
            for (const auto& w : g.game.screen().widgets()) {
                if (w->role() == engine::widget_role::close) on_screen.push_back(w->name());
            }
        }
        // A fresh pair for each button, so a panel shown for one cannot be the Escape target of
        // the next.
        for (const std::string& close : on_screen) {
            SCOPED_TRACE(screen + " " + close);
            closes.insert(close);
            running_game by_key({screen});
            running_game by_pointer({screen});
            show_panel_of(by_key.widget(close));
            show_panel_of(by_pointer.widget(close));
            // Above the screen's way back, if it has one.
            ASSERT_EQ(engine::keyboard::escape_target(by_key.game.screen()), &by_key.widget(close));
            keys(by_key.game, {key::escape});
            by_pointer.press(close);
            by_pointer.game.frames(1);
            // The panel takes the Escape and the screen stays, even where the screen has a way
            // back of its own.
            EXPECT_EQ(by_key.game.screen().name(), screen);
            EXPECT_EQ(by_pointer.game.screen().name(), screen);
            EXPECT_FALSE(by_key.widget(close).visible());
            EXPECT_EQ(by_key.snapshot(), by_pointer.snapshot());
        }
    }
    // The panels whose close is not named "close": "Not now", "Cancel".
    for (const char* close : {"ageupclose", "awayclose", "resetcancel", "importno"}) {
        // A close button that lost its role would drop out of the loops above without failing
        // them; these four must have been met.
        EXPECT_TRUE(closes.contains(close)) << close;
    }
}

TEST(keyboard_play, every_screen_has_a_ring_to_tab_through_and_tab_comes_round) {
    for (const std::string_view name : screen_catalogue()) {
        const std::string screen(name);
        SCOPED_TRACE(screen);
        running_game g({screen});
        const std::vector<engine::widget*> ring = engine::focus::ring(g.game.screen());
        ASSERT_FALSE(ring.empty());
        // With nothing focused at first, the first Tab has to land on the front of the ring, and
        // the rest follow in ring order.
        for (const engine::widget* w : ring) {
            keys(g.game, {key::tab});
            EXPECT_EQ(focused(g.game), w->name());
        }
        // One Tab past the end: in a ring of three the fourth Tab is back on the first widget, and
        // Shift+Tab from there steps round to the third.
        keys(g.game, {key::tab});
        EXPECT_EQ(focused(g.game), ring.front()->name());
        keys(g.game, {key::shift_tab});
        EXPECT_EQ(focused(g.game), ring.back()->name());
    }
}

TEST(keyboard_play, the_keys_of_each_screen) {
    struct row {
        std::string_view screen;
        std::vector<key> keys;
        std::string_view then_screen;
        std::string_view widget = {};  // and its text, when given
        std::string_view text = {};
    };
    // Each row starts a new game, so the technology pages count from 1: right, right, left goes 2,
    // 3, 2, while left on page 1 stays there. Tab then Enter or Space on the economy lands on the
    // map because the first Tab stops on the way back.
    const std::vector<row> rows = {
        {screen_names::main, {key::digit1}, screen_names::economy},
        {screen_names::main, {key::digit2}, screen_names::army},
        {screen_names::main, {key::digit3}, screen_names::politics},
        {screen_names::main, {key::digit4}, screen_names::technology},
        {screen_names::main, {key::f1}, screen_names::main, "keyshelptitle", "Keys"},
        {screen_names::technology, {key::right}, screen_names::technology, "techpage", "2 / 13"},
        {screen_names::technology, {key::right, key::right, key::left}, screen_names::technology, "techpage", "2 / 13"},
        {screen_names::technology, {key::left}, screen_names::technology, "techpage", "1 / 13"},
        {screen_names::economy, {key::tab, key::enter}, screen_names::main},
        {screen_names::economy, {key::tab, key::space}, screen_names::main},
        // The digits open tabs from the map only.
        {screen_names::economy, {key::digit2}, screen_names::economy},
        {screen_names::police, {key::escape}, screen_names::army},
        {screen_names::expeditions, {key::escape}, screen_names::army},
        {screen_names::fbeconomy, {key::escape}, screen_names::forwardbase},
    };
    for (const row& r : rows) {
        std::string trace(r.screen);
        for (key k : r.keys) trace += " " + std::string(engine::name_of(k));
        SCOPED_TRACE(trace);
        running_game g({std::string(r.screen)});
        keys(g.game, r.keys);
        EXPECT_EQ(g.game.screen().name(), r.then_screen);
        // Rows without a widget check the screen alone.
        if (!r.widget.empty()) {
            EXPECT_EQ(g.text(std::string(r.widget)), r.text);
        }
    }
}

TEST(keyboard_play, a_list_moves_with_up_and_down_and_typing_fills_the_focused_field) {
    running_game g({std::string(screen_names::army)});
    ASSERT_TRUE(tab_to(g.game, "guard_Dropdown"));
    // Copied before the keys, to tell that Down moved the choice and that Up brought back the same
    // one.
    const std::string first = g.widget("guard_Dropdown").selected_text();
    keys(g.game, {key::down});
    EXPECT_NE(g.widget("guard_Dropdown").selected_text(), first);
    keys(g.game, {key::up});
    EXPECT_EQ(g.widget("guard_Dropdown").selected_text(), first);
    ASSERT_TRUE(tab_to(g.game, "stationaryguardamount"));
    // Emptied first, so that the text afterwards is exactly what the two digits typed: "3", then
    // "31".
    g.type("stationaryguardamount", "");
    keys(g.game, {key::digit3, key::digit1});
    EXPECT_EQ(g.text("stationaryguardamount"), "31");
    EXPECT_EQ(g.game.screen().name(), screen_names::army);  // typed, not a tab opened
}

TEST(keyboard_play, a_button_pressed_by_key_does_what_a_click_does_refusals_and_messages_too) {
    struct row {
        std::string_view screen;
        std::string_view button;
        std::vector<std::pair<std::string, std::int32_t>> given;
    };
    // Each button appears twice with different stocks, so a press that is refused and one that
    // goes through can both be compared. Both games of a pair get the same `given`.
    const std::vector<row> rows = {
        // Too poor: a message and nothing else.
        {screen_names::economy, "farmsupgrade", {{"wood", 0}, {"steel", 0}}},
        {screen_names::economy, "farmsupgrade", {{"wood", 100000}, {"steel", 100000}}},
        {screen_names::army, "trainmilitarypolice", {}},
        {screen_names::army, "trainmilitarypolice", {{"food", 100000}, {"manpower", 100000}}},
    };
    for (const row& r : rows) {
        const std::string button(r.button);
        SCOPED_TRACE(std::string(r.screen) + " " + button);
        running_game by_key({std::string(r.screen), {}, r.given});
        running_game by_pointer({std::string(r.screen), {}, r.given});
        // Enter presses whatever has the focus, so without this a missed button would be compared
        // with some other one.
        ASSERT_TRUE(tab_to(by_key.game, button));
        keys(by_key.game, {key::enter});
        by_pointer.press(button);
        by_pointer.game.frames(1);
        EXPECT_EQ(by_key.snapshot(), by_pointer.snapshot());
        // A refusal may leave the stored state alone, so its message is compared separately.
        EXPECT_EQ(by_key.toast_text(), by_pointer.toast_text());
    }
}

TEST(keyboard_play, the_tutorials_locked_tabs_stay_shut_to_their_numbers) {
    // Stage 2, a while in: only the army's tab is open.
    tutorial_game t;
    // Set before the screen opens, so that the map starts in this stage.
    t.store().setInt("day", 1);
    t.store().setInt("tutorialstep", 2);
    t.store().setInt("preparetitans", 1);
    t.open(std::string(screen_names::main));
    t.run(14.5);
    // The stage must have reached the point where the army's tab answers, or the refusals below
    // would prove nothing about locks.
    ASSERT_TRUE(t.widget("armyforboot").interactable());
    for (key k : {key::digit1, key::digit3, key::digit4}) {
        SCOPED_TRACE(std::string(engine::name_of(k)));
        keys(t.game, {k});
        EXPECT_EQ(t.screen(), screen_names::main);
        // A locked number must not move the tutorial on either.
        EXPECT_EQ(t.store().getInt("tutorialstep"), 2);
    }
    // The locked tabs are not in the ring either.
    for (const engine::widget* w : engine::focus::ring(t.game.screen())) {
        EXPECT_NE(w->name(), "economyforboot");
        EXPECT_NE(w->name(), "technologyforboot");
    }
    // The open tab's number works and takes the step from 2 to 3, which also shows that the digits
    // were being heard all along.
    keys(t.game, {key::digit2});
    EXPECT_EQ(t.screen(), screen_names::army);
    EXPECT_EQ(t.store().getInt("tutorialstep"), 3);
}

TEST(keyboard_play, keys_pressed_while_the_screen_changes_never_reach_the_old_one) {
    running_game g({std::string(screen_names::main)});
    auto& host = g.game.runtime->host();
    // 1 opens the economy; Tab and Enter were pressed looking at the map and
    // would have pressed the economy's back button.
    for (key k : {key::digit1, key::tab, key::enter}) host.queue_key(k);
    // Had the Tab got through, the economy's back button would hold the focus, and the Enter would
    // have led back to the map. The second frame gives a late key its chance to show.
    g.game.frames(2);
    EXPECT_EQ(g.game.screen().name(), screen_names::economy);
    EXPECT_EQ(focused(g.game), "none");
}

TEST(keyboard_play, keys_queued_as_a_panel_opens_and_closes_reach_what_is_up_then_and_no_old_screen) {
    running_game by_key({std::string(screen_names::economy)});
    running_game by_pointer({std::string(screen_names::economy)});
    // One frame's keys: F1 opens the help, Tab and Enter press its close,
    // Escape then goes back; Shift+Tab and Enter after it (the foundries'
    // upgrade) were meant for the economy, which is going.
    for (key k : {key::f1, key::tab, key::enter, key::escape, key::shift_tab, key::enter})
        by_key.game.runtime->host().queue_key(k);
    by_key.game.frames(2);
    // The help's opening and closing should leave no trace, so a single press of the back button
    // is the whole of the pointer's side.
    by_pointer.press(std::string(engine::keyboard::way_back(by_pointer.game.screen())->name()));
    by_pointer.game.frames(2);
    EXPECT_EQ(by_key.game.screen().name(), screen_names::main);
    // A Shift+Tab that slipped through to the map would have left something focused there.
    EXPECT_EQ(focused(by_key.game), "none");
    EXPECT_EQ(by_key.snapshot(), by_pointer.snapshot());
}

TEST(keyboard_play, the_keys_help_covers_the_screen_until_closed_and_lists_every_key) {
    std::string listed = keys_help_panel::text();
    for (const engine::key_row& r : engine::key_table()) {
        int lines = 0;
        for (const auto& line : keys_help_panel::lines())
            lines += static_cast<int>(std::count(line.keys.begin(), line.keys.end(), r.code));
        // Counted over all the help's lines: 0 means a key the help leaves out, 2 one it lists
        // twice.
        EXPECT_EQ(lines, 1) << r.name;
    }
    running_game g({std::string(screen_names::economy)});
    keys(g.game, {key::f1});
    ASSERT_TRUE(g.widget("keyshelp").visible());
    EXPECT_EQ(g.text("keyshelptext"), listed);
    // Under it the screen waits: its back button is out of reach, the ring
    // holds the close button alone.
    EXPECT_EQ(engine::keyboard::way_back(g.game.screen()), nullptr);
    keys(g.game, {key::tab});
    EXPECT_EQ(focused(g.game), keys_help_panel::close_button);
    keys(g.game, {key::escape});  // closes the help, stays on the economy
    EXPECT_FALSE(g.widget("keyshelp").visible());
    EXPECT_EQ(g.game.screen().name(), screen_names::economy);
    keys(g.game, {key::f1, key::tab, key::enter});  // its close button
    EXPECT_FALSE(g.widget("keyshelp").visible());
    // F1 is a toggle: the second press closes what the first opened.
    keys(g.game, {key::f1, key::f1});
    EXPECT_FALSE(g.widget("keyshelp").visible());
    // Another screen starts without it.
    keys(g.game, {key::f1});
    // Opened with the help still up, so the panel has to go with its screen.
    g.open(std::string(screen_names::army));
    // The lookup throws because the new screen has no such widget until F1 is pressed on it,
    // unlike a closed help, which is still found but not visible.
    EXPECT_THROW(g.widget("keyshelp"), std::runtime_error);
    keys(g.game, {key::f1});
    EXPECT_TRUE(g.widget("keyshelp").visible());
}

}  // namespace
}  // namespace durnhollow
