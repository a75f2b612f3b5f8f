#pragma once
#include <cstdint>

#include "clock/tick.h"
#include "engine/host.h"
#include "platform/fake/fake_platform.h"
#include "state/game.h"
#include "state/newgame.h"
#include "state/statestore.h"

namespace durnhollow::testing {

// The tick on its own: a store, the fakes, and a view that counts refreshes.
struct tick_fixture {
    struct counting_view final : tickview {
        void show_date(std::int32_t minute) override { date = minute; }
        void refresh_counters() override { ++counters; }
        void refresh_stability() override { ++stability; }
        std::int32_t date = -1;
        int counters = 0;
        int stability = 0;
    };

    // A new game as the set-up writes it (crate and outpost north, referral
    // 50000, the first event order), with its clock started at `start`.
    tick_fixture() {
        for (const std::int32_t draw : {1, 1, 50000, 1}) world.random.queue(draw);
        set_up_new_game(store, world.random);
        store.setInt("startepoch", start);
        store.setInt("lastepochminutes", start);
        store.setInt("epochminutes", start);
    }

    // One tick body at the given minute.
    void at(std::int32_t minute) {
        store.setInt("epochminutes", minute);
        clock.body();
    }

    static constexpr std::int32_t start = 29'000'000;
    platform::fake_platform world{1};
    statestore store;
    engine::host host{world.http, world.log};
    game g{store, host, world.os};
    counting_view view;
    tick clock{g, view};
};

}  // namespace durnhollow::testing
