#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "feedback/Toast.h"
#include "state/newgame.h"
#include "tests/game/headless_game.h"

namespace durnhollow::testing {

// A running game past its tutorial, on one of the army's screens: the hidden
// crate lies east and the outpost west, no wave is on its way.
class army_game {
public:
    static constexpr std::int32_t start = 29'000'000;

    explicit army_game(const std::string& screen = "army") {
        // Set-up draws: crate east (2), outpost west (4), the referral, the event order.
        for (const std::int32_t draw : {2, 4, 50000, 1}) game.world.random.queue(draw);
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
    ~army_game() { EXPECT_EQ(game.world.random.take_error(), ""); }
    army_game(const army_game&) = delete;
    army_game& operator=(const army_game&) = delete;

    void open(const std::string& screen) {
        game.open(screen);
        game.frames(1);
    }

    statestore& store() { return game.store(); }
    engine::widget& widget(const std::string& name) { return game.widget(name); }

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
    void press(const std::string& button) {
        engine::widget& w = widget(button);
        ASSERT_EQ(w.kind(), engine::widget_kind::button) << button;
        ASSERT_TRUE(w.visible() && w.interactable()) << button;
        w.press();
    }
    void draws(std::initializer_list<std::int32_t> values) {
        for (const std::int32_t v : values) game.world.random.queue(v);
    }

    void order_guards(const std::string& wall, const std::string& amount) {
        choose("guard_Dropdown", wall);
        type("stationaryguardamount", amount);
        press("reinforce");
    }
    void send_scouts(const std::string& direction, const std::string& amount, const std::string& distance) {
        choose("m_Dropdown", direction);
        type("scoutinglegionamount", amount);
        type("scoutinglegiondistance", distance);
        press("sendexpedition");
    }

    // The message on the panel now, or "" when none is shown.
    static std::string toast_text() {
        return Toast::Instance != nullptr && Toast::Instance->isToasting() ? Toast::Instance->text() : std::string();
    }
    static float toast_seconds() { return Toast::Instance != nullptr ? Toast::Instance->duration() : 0.0f; }

    const auto& notifications() const { return game.world.notifications.sent_notifications(); }

    // The clock moves on to `minute`; the tick on this screen catches up.
    void at_minute(std::int32_t minute) {
        game.online(minute);
        game.run(2);
    }

    headless_game game;
};

}  // namespace durnhollow::testing
