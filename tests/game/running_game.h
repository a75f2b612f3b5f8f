#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "feedback/Toast.h"
#include "state/newgame.h"
#include "state/statestore.h"
#include "tests/game/headless_game.h"

namespace durnhollow::testing {

// A new game past its tutorial, its clock started at `start` and standing
// there, open on one screen: nothing is produced until a test moves the
// clock, so only what a test does changes a key. The screens' fixtures build
// on it.
class running_game {
public:
    static constexpr std::int32_t start = 29'000'000;

    struct opening {
        std::string screen;
        std::vector<std::int32_t> set_up_draws = {};  // queued before the set-up
        // Written after the set-up, before the screen opens.
        std::vector<std::pair<std::string, std::int32_t>> given = {};
    };

    explicit running_game(const opening& o) {
        draws(o.set_up_draws);
        set_up_new_game(store(), game.world.random);
        store().setInt("firstboot", 1);
        store().setInt("firstbootwithinternet", 1);
        store().setInt("tutorialstep", 99);
        store().setInt("startepoch", start);
        store().setInt("lastepochminutes", start);
        store().setInt("epochminutes", start);
        for (const auto& [key, value] : o.given) store().setInt(key, value);
        game.online(start);
        open(o.screen);
    }
    // A scripted draw outside the range asked for fails the test.
    ~running_game() { EXPECT_EQ(game.world.random.take_error(), ""); }
    running_game(const running_game&) = delete;
    running_game& operator=(const running_game&) = delete;

    void open(const std::string& screen) {
        game.open(screen);
        game.frames(1);
    }

    statestore& store() { return game.store(); }
    engine::widget& widget(const std::string& name) { return game.widget(name); }
    std::string text(const std::string& name) { return widget(name).text(); }
    bool enabled(const std::string& name) { return widget(name).pressable(); }

    // As a player does: only a shown, interactable button.
    void press(const std::string& button) {
        engine::widget& w = widget(button);
        ASSERT_EQ(w.kind(), engine::widget_kind::button) << button;
        ASSERT_TRUE(w.pressable()) << button;
        w.press();
        // A press between frames is a frame of its own: it ends with the commit.
        game.runtime->commit();
    }
    void type(const std::string& field, const std::string& text) {
        engine::widget& w = widget(field);
        EXPECT_EQ(w.kind(), engine::widget_kind::input_field) << field;
        w.set_text(text);
    }
    // Picks an option by its text; a missing option fails the test.
    void choose(const std::string& dropdown, const std::string& option) {
        engine::widget& w = widget(dropdown);
        const auto& options = w.options();
        const auto it = std::find(options.begin(), options.end(), option);
        ASSERT_NE(it, options.end()) << dropdown << " has no option " << option;
        w.select(static_cast<int>(it - options.begin()));
    }
    void draws(const std::vector<std::int32_t>& values) {
        for (const std::int32_t v : values) game.world.random.queue(v);
    }

    // The clock moves on to `minute`; the tick of a screen with one catches up.
    void at_minute(std::int32_t minute) {
        game.online(minute);
        game.run(2);
    }

    // Every key and its value, to tell exactly what an action changed.
    std::map<std::string, platform::stored_value> snapshot() {
        std::map<std::string, platform::stored_value> all;
        for (const std::string& key : store().sorted_keys()) all.emplace(key, *store().find(key));
        return all;
    }

    // The message on the panel now, or "" when none is shown.
    std::string toast_text() const {
        const Toast* t = game.toast();
        return t != nullptr && t->isToasting() ? t->text() : std::string();
    }
    float toast_seconds() const {
        const Toast* t = game.toast();
        return t != nullptr ? t->duration() : 0.0f;
    }

    const auto& notifications() const { return game.world.notifications.sent_notifications(); }

    headless_game game;
};

}  // namespace durnhollow::testing
