#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "platform/fake/recording_audio.h"
#include "state/newgame.h"
#include "state/statestore.h"
#include "tests/game/headless_game.h"

namespace durnhollow::testing {

// A new game past its tutorial with its clock running, open on one screen.
// No new minute has passed, so nothing is produced until the test moves the
// clock.
class economy_game {
public:
    static constexpr std::int32_t start = 29'000'000;

    explicit economy_game(const std::string& screen = "Economy") {
        set_up_new_game(store(), game.world.random);
        store().setInt("firstboot", 1);
        store().setInt("firstbootwithinternet", 1);
        store().setInt("tutorialstep", 99);
        store().setInt("startepoch", start);
        store().setInt("lastepochminutes", start);
        store().setInt("epochminutes", start);
        game.online(start);
        open(screen);
    }

    void open(const std::string& screen) {
        game.open(screen);
        game.frames(1);
    }

    statestore& store() { return game.store(); }
    engine::widget& widget(const std::string& name) { return game.widget(name); }
    std::string text(const std::string& name) { return widget(name).text(); }

    void press(const std::string& button) {
        engine::widget& w = widget(button);
        ASSERT_EQ(w.kind(), engine::widget_kind::button) << button;
        ASSERT_TRUE(w.visible() && w.interactable()) << button;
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

    // The state of the newest sound source made under `name`.
    platform::sound_state sound(const std::string& name) const {
        platform::sound_state state = platform::sound_state::destroyed;
        bool found = false;
        for (const auto& s : game.world.audio.sources()) {
            if (s.name == name) {
                state = s.state;
                found = true;
            }
        }
        EXPECT_TRUE(found) << "no sound source " << name;
        return state;
    }

    const auto& notifications() const { return game.world.notifications.sent_notifications(); }

    headless_game game;
};

}  // namespace durnhollow::testing
