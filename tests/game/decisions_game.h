#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "feedback/Toast.h"
#include "state/newgame.h"
#include "state/statestore.h"
#include "tests/game/headless_game.h"

namespace durnhollow::testing {

// A game past its tutorial on its third day, open on the decisions screen.
// No wave is coming and the clock stands, so nothing but the button pressed
// changes a key; other screens run the tick when a test moves the clock.
class decisions_game {
public:
    static constexpr std::int32_t start = 29'000'000;
    static constexpr std::int32_t day = 3;

    using key_values = std::initializer_list<std::pair<const char*, std::int32_t>>;

    // `given` is written before the screen opens, so its first frame sees it.
    explicit decisions_game(key_values given = {}) {
        set_up_new_game(store(), game.world.random);
        store().setInt("firstboot", 1);
        store().setInt("firstbootwithinternet", 1);
        store().setInt("tutorialstep", 99);
        store().setInt("startepoch", start);
        store().setInt("lastepochminutes", start);
        store().setInt("epochminutes", start);
        store().setInt("day", day);
        set(given);
        game.online(start);
        open("decisions");
    }
    ~decisions_game() { EXPECT_EQ(game.world.random.take_error(), ""); }
    decisions_game(const decisions_game&) = delete;
    decisions_game& operator=(const decisions_game&) = delete;

    void open(const std::string& screen) {
        game.open(screen);
        game.frames(1);
    }
    void set(key_values values) {
        for (const auto& [key, value] : values) store().setInt(std::string(key), value);
    }

    statestore& store() { return game.store(); }
    engine::widget& widget(const std::string& name) { return game.widget(name); }
    std::string text(const std::string& name) { return widget(name).text(); }
    bool enabled(const std::string& name) { return widget(name).pressable(); }

    // Presses like a player: only a shown, interactable button; then a frame.
    void press(const std::string& button) {
        engine::widget& w = widget(button);
        ASSERT_EQ(w.kind(), engine::widget_kind::button) << button;
        ASSERT_TRUE(w.pressable()) << button;
        w.press();
        game.frames(1);
    }
    // Calls a handler action as a button bound to it would, pressable or not.
    void call(const std::string& action, const std::string& argument) {
        ASSERT_TRUE(game.screen().call("decisionbuttonhandler." + action, argument)) << action;
    }
    void draws(std::initializer_list<std::int32_t> values) {
        for (const std::int32_t v : values) game.world.random.queue(v);
    }

    // The message on the panel now, or "" when none is shown.
    static std::string toast_text() {
        return Toast::Instance != nullptr && Toast::Instance->isToasting() ? Toast::Instance->text() : std::string();
    }
    static float toast_seconds() { return Toast::Instance != nullptr ? Toast::Instance->duration() : 0.0f; }

    // Every key and its value, to tell exactly what an action changed.
    std::map<std::string, platform::stored_value> snapshot() {
        std::map<std::string, platform::stored_value> all;
        for (const std::string& key : store().sorted_keys()) all.emplace(key, *store().find(key));
        return all;
    }

    // The clock moves on to `minute` on a screen that runs the tick.
    void at_minute(std::int32_t minute) {
        game.online(minute);
        game.run(2);
    }

    headless_game game;
};

}  // namespace durnhollow::testing
