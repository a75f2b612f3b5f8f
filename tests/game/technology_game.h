#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "state/newgame.h"
#include "state/statestore.h"
#include "tests/game/headless_game.h"

namespace durnhollow::testing {

// A new game past its tutorial with its clock running, open on the
// technology screen. No new minute has passed yet.
class technology_game {
public:
    static constexpr std::int32_t start = 29'000'000;

    technology_game() {
        set_up_new_game(store(), game.world.random);
        store().setInt("firstboot", 1);
        store().setInt("firstbootwithinternet", 1);
        store().setInt("tutorialstep", 99);
        store().setInt("startepoch", start);
        store().setInt("lastepochminutes", start);
        store().setInt("epochminutes", start);
        game.online(start);
        game.open("technology");
        game.frames(1);
    }

    statestore& store() { return game.store(); }
    engine::widget& widget(const std::string& name) { return game.widget(name); }
    std::string text(const std::string& name) { return widget(name).text(); }

    // What the research button of `key` calls, wherever the row stands.
    void research(const std::string& key) { game.screen().call("technologybuttonhandler.research", key); }

    void press(const std::string& button) {
        engine::widget& w = widget(button);
        ASSERT_EQ(w.kind(), engine::widget_kind::button) << button;
        ASSERT_TRUE(w.pressable()) << button;
        w.press();
    }

    // The clock moves on to `minute`; the tick on this screen catches up.
    void at_minute(std::int32_t minute) {
        game.online(minute);
        game.run(2);
    }

    // Every key and its value, to tell that an action changed nothing.
    std::map<std::string, platform::stored_value> snapshot() {
        std::map<std::string, platform::stored_value> all;
        for (const std::string& key : store().sorted_keys()) all.emplace(key, *store().find(key));
        return all;
    }

    const auto& notifications() const { return game.world.notifications.sent_notifications(); }

    headless_game game;
};

}  // namespace durnhollow::testing
