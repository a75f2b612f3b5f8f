#pragma once
#include <cstdint>

#include "clock/tick.h"
#include "engine/host.h"
#include "platform/fake/fake_platform.h"
#include "state/game.h"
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

    tick_fixture() {
        store.setInt("food", 5000);
        store.setInt("wood", 5000);
        store.setInt("steel", 5000);
        store.setInt("foodfarms", 1);
        store.setInt("timbercamps", 1);
        store.setInt("steelfoundries", 1);
        store.setInt("stability", 100);
        store.setInt("militarypolice", 1000);
        store.setInt("day", 1);
        store.setString("wall", "outer");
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
    platform::fake_platform world;
    statestore store;
    engine::host host{world.http, world.log};
    game g{store, host, world.os};
    counting_view view;
    tick clock{g, view};
};

}  // namespace durnhollow::testing
