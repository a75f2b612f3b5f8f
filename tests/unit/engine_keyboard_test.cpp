#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/focus.h"
#include "engine/host.h"
#include "engine/key.h"
#include "platform/fake/recording_log.h"
#include "platform/fake/scripted_http.h"

namespace engine {
namespace {

// A screen "a" with, in layout order: a way back, a label, a field, a
// disabled button, a list, a hidden button and a button a cover can hide;
// its presses are written down. Screen "b" has one button.
struct keyboard_fixture {
    platform::scripted_http http;
    platform::recording_log log;
    host h{http, log};
    std::vector<std::string> pressed;
    long frame = 0;

    keyboard_fixture() {
        h.register_screen("a", [this](screen& s) {
            button(s, "backtob", {0, 0, 100, 50}).set_on_press([this] {
                pressed.push_back("backtob");
                h.load_screen("b");
            });
            s.add("title", widget_kind::label, {100, 0, 300, 50});
            s.add("amount", widget_kind::input_field, {0, 100, 200, 50});
            button(s, "disabled", {0, 200, 100, 50}).set_interactable(false);
            s.add("wall", widget_kind::dropdown, {0, 300, 200, 50}).set_options({"North", "East", "South"});
            button(s, "hidden", {0, 400, 100, 50}).set_active(false);
            button(s, "send", {0, 500, 100, 50});
            widget& cover = s.add("cover", widget_kind::image, {0, 480, 720, 100});
            cover.style().blocks_clicks = true;
            cover.set_active(false);
            s.bind_key(key::digit1, "send");
        });
        h.register_screen("b", [this](screen& s) { button(s, "onb", {0, 0, 100, 50}); });
        h.load_screen("a");
        h.apply_pending_load();
    }
    widget& button(screen& s, const std::string& name, rect r) {
        widget& w = s.add(name, widget_kind::button, r);
        w.set_on_press([this, name] { pressed.push_back(name); });
        return w;
    }
    screen& shown() { return *h.current(); }
    std::string focused() const { return h.focused() != nullptr ? h.focused()->name() : "none"; }
    void keys(std::initializer_list<key> ks) {
        for (key k : ks) h.press_key(k);
    }
    void frames(long n) {
        for (long i = 0; i < n; ++i) {
            h.apply_pending_load();
            h.frame(static_cast<double>(++frame) / 60.0);
        }
    }
};

TEST(keys, every_key_has_one_name_that_reads_back) {
    std::vector<std::string_view> names;
    for (const key_row& row : key_table()) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_EQ(key_named(row.name), row.code);
        EXPECT_EQ(name_of(row.code), row.name);
        EXPECT_FALSE(row.label.empty());
        EXPECT_EQ(std::count(names.begin(), names.end(), row.name), 0);
        names.push_back(row.name);
    }
    EXPECT_EQ(key_named("Tab"), std::nullopt);
    EXPECT_EQ(key_named("5"), std::nullopt);
    EXPECT_EQ(digit_key(0), std::nullopt);
    EXPECT_EQ(digit_key(5), std::nullopt);
    for (int d = 1; d <= 4; ++d) EXPECT_EQ(digit_of(*digit_key(d)), static_cast<char>('0' + d));
}

TEST(focus, tab_and_shift_tab_visit_what_the_pointer_could_reach_in_layout_order_and_wrap) {
    keyboard_fixture f;
    EXPECT_EQ(f.focused(), "none");
    struct step {
        key k;
        const char* then;
    };
    // Not the label, the disabled button or the hidden one.
    const std::vector<step> steps = {
        {key::tab, "backtob"}, {key::tab, "amount"},     {key::tab, "wall"},       {key::tab, "send"},
        {key::tab, "backtob"}, {key::shift_tab, "send"}, {key::shift_tab, "wall"}, {key::shift_tab, "amount"},
    };
    for (const step& s : steps) {
        SCOPED_TRACE(std::string(name_of(s.k)) + " -> " + s.then);
        f.keys({s.k});
        EXPECT_EQ(f.focused(), s.then);
    }
    // Shift+Tab from nothing starts at the end.
    keyboard_fixture g;
    g.keys({key::shift_tab});
    EXPECT_EQ(g.focused(), "send");
}

TEST(focus, a_widget_that_goes_out_of_reach_loses_the_ring_and_tab_goes_on_from_it) {
    keyboard_fixture f;
    f.keys({key::tab, key::tab, key::tab});
    ASSERT_EQ(f.focused(), "wall");
    widget* wall = f.shown().find("wall");
    wall->set_interactable(false);
    EXPECT_EQ(f.focused(), "none");
    f.keys({key::tab});
    EXPECT_EQ(f.focused(), "send");
    // A cover over it: the pointer cannot reach it, nor can Enter or the key bound to it.
    f.shown().find("cover")->set_active(true);
    EXPECT_EQ(f.focused(), "none");
    f.keys({key::enter, key::digit1});
    EXPECT_TRUE(f.pressed.empty());
    EXPECT_FALSE(focus::reachable(f.shown(), *f.shown().find("send")));
    // With nothing in reach at all, Tab finds nothing.
    for (const char* name : {"backtob", "amount"}) f.shown().find(name)->set_active(false);
    f.keys({key::tab});
    EXPECT_EQ(f.focused(), "none");
    EXPECT_TRUE(focus::ring(f.shown()).empty());
}

TEST(keyboard, enter_and_space_press_the_focused_button_and_a_bound_key_its_button) {
    keyboard_fixture f;
    f.keys({key::enter});  // nothing focused
    f.keys({key::shift_tab, key::enter, key::space, key::digit1});
    EXPECT_EQ(f.pressed, (std::vector<std::string>{"send", "send", "send"}));
    // A key the screen does not know does nothing.
    f.keys({key::digit2, key::left, key::f1});
    EXPECT_EQ(f.pressed.size(), 3U);
}

TEST(keyboard, typing_goes_into_the_focused_field_and_arrows_move_the_focused_list) {
    keyboard_fixture f;
    f.keys({key::tab, key::tab, key::digit1, key::digit2, key::space, key::digit4});
    EXPECT_EQ(f.shown().find("amount")->text(), "12 4");
    EXPECT_TRUE(f.pressed.empty());  // 1 typed, not the key bound to "send"
    widget* wall = f.shown().find("wall");
    EXPECT_EQ(wall->selected_text(), "North");  // a list offers its first at once
    f.keys({key::tab, key::down});
    EXPECT_EQ(wall->selected_text(), "East");
    f.keys({key::down, key::down, key::down});
    EXPECT_EQ(wall->selected_text(), "South");  // held at the last
    f.keys({key::up, key::up, key::up});
    EXPECT_EQ(wall->selected_text(), "North");
    // Up and Down elsewhere do nothing.
    f.keys({key::tab, key::down});
    EXPECT_EQ(wall->selected_text(), "North");
}

TEST(keyboard, escape_presses_the_way_back_and_nothing_where_there_is_none) {
    keyboard_fixture f;
    EXPECT_EQ(keyboard::way_back(f.shown()), f.shown().find("backtob"));
    f.keys({key::escape});
    EXPECT_EQ(f.pressed, std::vector<std::string>{"backtob"});
    f.frames(1);
    ASSERT_EQ(f.shown().name(), "b");
    EXPECT_EQ(keyboard::way_back(f.shown()), nullptr);
    f.keys({key::escape});
    EXPECT_EQ(f.pressed.size(), 1U);
}

TEST(keyboard, escape_closes_the_panel_on_top_whatever_its_close_is_called_before_the_way_back) {
    keyboard_fixture f;
    // Two panels over screen "a": "later" on the first, "cancel" on the
    // second, drawn above it; "ok" on the second is no close.
    screen& s = f.shown();
    widget& first = s.add("first", widget_kind::object, {0, 600, 720, 200});
    f.button(s, "later", {0, 600, 100, 50}).set_parent(&first);
    widget& second = s.add("second", widget_kind::object, {0, 700, 720, 200});
    f.button(s, "ok", {200, 700, 100, 50}).set_parent(&second);
    f.button(s, "cancel", {0, 700, 100, 50}).set_parent(&second);
    for (const char* close : {"later", "cancel"}) s.find(close)->set_role(widget_role::close);
    struct row {
        bool first_shown;
        bool second_shown;
        bool cancel_enabled;
        const char* pressed;
    };
    const std::vector<row> rows = {
        {true, false, true, "later"}, {false, true, true, "cancel"},   {true, true, true, "cancel"},
        {true, true, false, "later"}, {false, false, true, "backtob"},  // last: it leaves the screen
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string("expects ") + r.pressed);
        first.set_active(r.first_shown);
        second.set_active(r.second_shown);
        s.find("cancel")->set_interactable(r.cancel_enabled);
        EXPECT_EQ(keyboard::escape_target(s)->name(), r.pressed);
        f.pressed.clear();
        f.keys({key::escape});
        EXPECT_EQ(f.pressed, std::vector<std::string>{r.pressed});
    }
}

// Kept across screens: answers one key, and holds every key while told to.
struct panel_listener : component, key_listener {
    panel_listener(key takes, std::vector<std::string>& log, std::string called)
        : answers(takes), heard(log), name(std::move(called)) {}
    bool on_key(screen&, key k) override {
        heard.push_back(name + " " + std::string(name_of(k)));
        return k == answers;
    }
    bool holds_keys() const override { return holding; }
    key answers;
    std::vector<std::string>& heard;
    std::string name;
    bool holding = false;
};

TEST(keyboard, a_listener_holding_the_keys_is_asked_alone_and_the_rest_goes_to_the_screen) {
    keyboard_fixture f;
    std::vector<std::string> heard;
    f.h.keep("help", std::make_unique<panel_listener>(key::f1, heard, "help"));
    auto& advert =
        static_cast<panel_listener&>(f.h.keep("advert", std::make_unique<panel_listener>(key::f1, heard, "advert")));
    f.keys({key::f1});
    EXPECT_EQ(heard, std::vector<std::string>{"help f1"});
    heard.clear();
    advert.holding = true;
    advert.answers = key::enter;
    f.keys({key::f1, key::digit1, key::enter});
    EXPECT_EQ(heard, (std::vector<std::string>{"advert f1", "advert 1", "advert enter"}));
    // What it leaves reaches the screen as ever: 1 presses "send".
    EXPECT_EQ(f.pressed, std::vector<std::string>{"send"});
}

TEST(keyboard, a_key_pressed_during_a_screen_change_goes_to_the_new_screen_or_nowhere) {
    keyboard_fixture f;
    f.keys({key::tab, key::tab});
    ASSERT_EQ(f.focused(), "amount");
    // Escape leaves; the Enter and the 1 queued with it were meant for the
    // screen going away, and "send" is never pressed.
    for (key k : {key::escape, key::shift_tab, key::enter, key::digit1}) f.h.queue_key(k);
    f.frames(1);
    EXPECT_EQ(f.pressed, std::vector<std::string>{"backtob"});
    // Queued while the change is pending: dropped with the old screen.
    f.h.load_screen("a");
    f.h.queue_key(key::digit1);
    f.h.press_key(key::digit1);
    f.frames(1);
    EXPECT_EQ(f.shown().name(), "a");
    EXPECT_EQ(f.pressed, std::vector<std::string>{"backtob"});
    // The new screen starts with no focus, and keys after the change reach it.
    EXPECT_EQ(f.focused(), "none");
    f.h.queue_key(key::digit1);
    f.frames(1);
    EXPECT_EQ(f.pressed, (std::vector<std::string>{"backtob", "send"}));
}

}  // namespace
}  // namespace engine
