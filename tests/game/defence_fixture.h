#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <random>
#include <utility>
#include <vector>

#include "defence/defencetable.h"
#include "defence/titanwave.h"
#include "defence/troopmovements.h"
#include "engine/host.h"
#include "feedback/Toast.h"
#include "platform/fake/fake_platform.h"
#include "state/game.h"
#include "state/statestore.h"

namespace durnhollow::testing {

// Draws a test chose, then seeded ones; every range asked for is kept, so a
// test can tell which draws were made and in what order.
class recording_random final : public platform::random_source {
public:
    explicit recording_random(std::uint32_t seed = 1) : generator_(seed) {}

    void queue(std::initializer_list<std::int32_t> values) { queued_.insert(queued_.end(), values); }
    std::int32_t range(std::int32_t low, std::int32_t high) override {
        asked.emplace_back(low, high);
        if (queued_.empty()) return std::uniform_int_distribution<std::int32_t>(low, high)(generator_);
        const std::int32_t value = queued_.front();
        queued_.pop_front();
        EXPECT_TRUE(value >= low && value <= high) << value << " is outside " << low << " to " << high;
        return value;
    }
    std::size_t queued() const { return queued_.size(); }

    std::vector<std::pair<std::int32_t, std::int32_t>> asked;

private:
    std::mt19937 generator_;
    std::deque<std::int32_t> queued_;
};

// The defence steps on their own, on a store set up like the start of a game
// and a message panel that is not on any screen (so no game-over sequence
// can start: the host has no current screen).
struct defence_fixture {
    explicit defence_fixture(std::uint32_t seed = 1) : random(seed) {
        store.setInt("day", 1);
        store.setString("wall", "outer");
        for (const wave_direction& d : wave_directions) {
            store.setInt(d.wall, 100);
            store.setInt(d.guards, 250);
        }
        store.setInt("epochminutes", start);
        // A screen with nothing but the message panel, standing on this game's host.
        host.register_screen("panel", [](engine::screen& panel_screen) {
            engine::widget& panel = panel_screen.add("toast", engine::widget_kind::image, {0, 0, 10, 10});
            engine::widget& text = panel_screen.add("toastText", engine::widget_kind::label, {0, 0, 10, 10}, &panel);
            Toast::attach(panel_screen, panel, text, Toast::palette{});
        });
        host.load_screen("panel");
        host.apply_pending_load();
    }
    ~defence_fixture() { EXPECT_EQ(store.take_key_faults(), std::vector<std::string>{}); }
    defence_fixture(const defence_fixture&) = delete;
    defence_fixture& operator=(const defence_fixture&) = delete;

    // A wave of `titans` from `direction`, attacking after minute `attack`.
    void wave(const char* direction, std::int32_t titans, std::int32_t attack = start - 1) {
        store.setInt("atwar", 1);
        store.setString("titanlocation", direction);
        store.setInt("titancount", titans);
        store.setInt("titanwhenattack", attack);
    }

    // Steps 17 and 18 of a full pass at minute E that applies M minutes.
    void pass(std::int32_t E, std::int64_t M = 1) {
        store.setInt("epochminutes", E);
        const tick_pass p{E, static_cast<std::int32_t>(E - M), M};
        troopmovements(g, p);
        titanwave(g, p);
        commit();
    }

    // The frame's commit, after which the notifier hears of the warnings.
    void commit() {
        ASSERT_TRUE(store.commit());
        for (const auto& n : store.take_committed_notifications()) world.notifications.committed(n);
    }

    std::string toast_text() const {
        const Toast* t = Toast::Instance(host);
        return t != nullptr && t->isToasting() ? t->text() : std::string();
    }
    std::vector<std::string> log_lines() {
        std::vector<std::string> lines;
        for (auto& l : world.log.take())
            lines.push_back((l.level == platform::log_level::warning ? "warning: " : "") + l.text);
        return lines;
    }

    static constexpr std::int32_t start = 29'000'000;
    platform::fake_platform world;
    recording_random random;
    platform::services os{world.log,     world.http, world.audio, world.notifications,
                          world.browser, random,     world.clock, world.settings};
    statestore store;
    engine::host host{world.http, world.log};
    game g{store, host, os};
};

}  // namespace durnhollow::testing
