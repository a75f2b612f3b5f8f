// What the forecast costs: reading the schedule, which the main screen does
// whenever the store changes, and projecting the stores a day ahead (1440
// passes of the tick's steps on a copy), which "What's next" does once a
// game minute.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/host.h"
#include "forecast/schedule.h"
#include "forecast/storeprojection.h"
#include "platform/fake/fake_platform.h"
#include "state/game.h"
#include "state/newgame.h"
#include "state/statestore.h"

namespace {

using namespace durnhollow;

constexpr std::int32_t start = 29'000'000;

// A game in its third day with every kind of run under way, spread over the day.
struct forecast_rig {
    forecast_rig() {
        set_up_new_game(store, world.random);
        store.setInt("startepoch", start - 2 * 1440);
        store.setInt("lastepochminutes", start);
        store.setInt("epochminutes", start);
        store.setInt("day", 3);
        store.setInt("age", 2);
        std::int32_t due = start;
        for (const std::string_view flag :
             {"farmsinupgrade", "campsinupgrade", "foundriesinupgrade", "decision1check", "decision3check",
              "militarypolicetraining", "scoutinglegiontraining", "stationaryguardtraining"}) {
            store.setInt(flag, 1);
            store.setInt(std::string(flag) + "time", due += 97);
        }
        for (const std::string_view slot : {"expedition1", "expedition2", "expedition3"}) {
            store.setInt(slot, 1);
            store.setInt(std::string(slot) + "return", due += 131);
        }
        store.setInt("capitalism", 1);
        store.setInt("capitalismboost", 1);
        store.setInt("capitalismendtime", start + 700);
        store.setInt("policenorth", 3000);
        store.setInt("policenorthreturn", start + 300);
        store.setString("eastmove", "500,700");
        store.setString("eastmovetime", std::to_string(start + 20) + "," + std::to_string(start + 50));
    }
    platform::fake_platform world{1};
    statestore store;
    engine::host host{world.http, world.log};
    game g{store, host, world.os};
};

void BM_forecast_schedule(benchmark::State& state) {
    forecast_rig rig;
    for (auto _ : state) benchmark::DoNotOptimize(scheduled(rig.store));
}

void BM_forecast_projection(benchmark::State& state) {
    forecast_rig rig;
    for (auto _ : state) benchmark::DoNotOptimize(project_stores(rig.g));
}

}  // namespace

BENCHMARK(BM_forecast_schedule);
BENCHMARK(BM_forecast_projection)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
