#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "feedback/Toast.h"
#include "tests/game/headless_game.h"
#include "ui/Music.h"

namespace durnhollow::testing {

// A new game whose player has chosen a language, with its clock online and
// fetched before (so that one copy of the tutorial runs), and a record of
// every message the toast panel shows.
class tutorial_game {
public:
    static constexpr std::int32_t minute = 29000000;

    struct shown {
        double at;  // seconds since the screen it was shown on opened
        std::string screen;
        std::string text;
        float seconds;
    };

    explicit tutorial_game(const char* lang = "eng", bool fetched_before = true) {
        game.online(minute);
        if (lang != nullptr) store().setString("lang", lang);
        if (fetched_before) store().setInt("firstbootwithinternet", 1);
    }

    statestore& store() { return game.store(); }
    engine::widget& widget(const std::string& name) { return game.widget(name); }
    std::string screen() { return game.screen().name(); }
    double seconds_on_screen() const { return static_cast<double>(game.frame) / 60.0 - opened_at; }

    void open(const std::string& name) {
        game.open(name);
        opened(static_cast<double>(game.frame) / 60.0);
    }
    void run(double seconds) {
        for (long i = std::lround(seconds * 60.0); i > 0; --i) frame();
    }
    // Runs until the panel shows `text`; false when it does not within `seconds`.
    bool run_until_shown(const std::string& text, double seconds = 120.0) {
        for (long i = std::lround(seconds * 60.0); i > 0; --i) {
            frame();
            if (!toasts.empty() && toasts.back().text == text && toasts.back().at >= seconds_on_screen() - 1e-9)
                return true;
        }
        return false;
    }
    // Presses a button as the player would: only a shown, interactable one.
    void press(const std::string& button) {
        engine::widget& w = widget(button);
        ASSERT_TRUE(w.pressable()) << button << " cannot be pressed on " << screen();
        w.press();
        frame();
    }
    // Lets a long stretch pass in one frame (a long wait is then due at once).
    void jump(double seconds) {
        const long frames = std::lround(seconds * 60.0);
        game.frame += frames - 1;
        game.world.clock.advance(static_cast<double>(frames - 1) / 60.0);
        frame();
    }

    // The three players, null when the screen's layout brought none.
    Music* music(const char* tag) { return find_music(game.runtime->host(), tag); }
    bool playing(const char* tag) {
        Music* m = music(tag);
        return m != nullptr && m->playing();
    }

    headless_game game;
    std::vector<shown> toasts;

private:
    void frame() {
        const std::uint64_t generation = game.runtime->host().screen_generation();
        game.frames(1);
        // A screen asked for opens before the frame's clock moves on: its
        // timeline starts at the frame before.
        if (game.runtime->host().screen_generation() != generation) opened(static_cast<double>(game.frame - 1) / 60.0);
        watch();
    }
    void opened(double at) {
        opened_at = at;
        last_ = {};
    }
    // A message is new when the panel starts showing, changes its text or
    // starts its count again.
    void watch() {
        const Toast* t = game.toast();
        if (t == nullptr || !t->isToasting()) {
            last_.toasting = false;
            return;
        }
        if (!last_.toasting || t != last_.panel || t->text() != last_.text || t->counter() < last_.counter) {
            toasts.push_back({seconds_on_screen(), screen(), t->text(), t->duration()});
        }
        last_ = {t, t->text(), t->counter(), true};
    }

    struct panel_state {
        const Toast* panel = nullptr;
        std::string text;
        float counter = 0.0f;
        bool toasting = false;
    };
    panel_state last_;
    double opened_at = 0.0;
};

}  // namespace durnhollow::testing
