// What one pass of the tick costs against the hash-map work it stands on, and
// what saving it costs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/game_runtime.h"
#include "clock/tick.h"
#include "engine/host.h"
#include "platform/fake/fake_platform.h"
#include "platform/fake/memory_persistence.h"
#include "platform/real/sqlite_store.h"
#include "state/keyschema.h"
#include "state/newgame.h"
#include "state/statestore.h"

namespace {

using namespace durnhollow;

constexpr std::int32_t start = 29'000'000;

struct quiet_view final : tickview {
    void show_date(std::int32_t) override {}
    void refresh_counters() override {}
    void refresh_stability() override {}
};

// A game in progress in which every timed system falls due at `due`.
void arm_everything(statestore& s, std::int32_t due) {
    for (const char* flag : {"farmsinupgrade", "campsinupgrade", "foundriesinupgrade", "decision1check",
                             "decision3check", "militarypolicetraining", "scoutinglegiontraining",
                             "stationaryguardtraining"}) {
        s.setInt(flag, 1);
        s.setInt(std::string(flag) + "time", due);
    }
    for (const char* flag : {"capitalism", "honorablespirit", "expedition1", "expedition2", "expedition3",
                             "reclaiming", "reclaimresult", "expedition1prisms", "foodcrate", "recruitmentcamp"}) {
        s.setInt(flag, 1);
    }
    s.setInt("age", 2);
    for (const char* slot : {"expedition1return", "expedition2return", "expedition3return"}) s.setInt(slot, due);
    s.setInt("capitalismendtime", due);
    s.setInt("honorablespiritendtime", due);
    s.setInt("reclaimingtime", due);
    s.setString("wall", "middle");
    for (const char* dir : {"north", "east", "south", "west"}) {
        s.setInt(std::string("police") + dir, 250);
        s.setInt(std::string("police") + dir + "return", due);
    }
    for (const auto& key : key_schema()) {
        const std::string name(key.name);
        if (name.size() > 8 && name.ends_with("research")) {
            s.setInt(name, 1);
            s.setInt(name + "time", due);
        }
    }
    s.setInt("ideologychosen", 0);
    s.setInt("lastepochminutes", start);
    s.setInt("startepoch", start - 3 * 1440);
}

struct pass_rig {
    pass_rig() {
        set_up_new_game(store, world.random);
        arm_everything(store, start + 1);
    }
    platform::fake_platform world;
    statestore store;
    engine::host host{world.http, world.log};
    game g{store, host, world.os};
    quiet_view view;
    tick clock{g, view};
};

void full_pass(benchmark::State& state, std::int32_t minutes) {
    pass_rig rig;
    std::uint64_t reads = 0, writes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        arm_everything(rig.store, start + 1);
        rig.store.setInt("epochminutes", start + minutes);
        const auto before = rig.store.accesses();
        state.ResumeTiming();
        rig.clock.body();
        state.PauseTiming();
        reads = rig.store.accesses().reads - before.reads;
        writes = rig.store.accesses().writes - before.writes;
        state.ResumeTiming();
    }
    state.counters["store_reads"] = static_cast<double>(reads);
    state.counters["store_writes"] = static_cast<double>(writes);
}

void BM_full_pass_one_minute(benchmark::State& state) { full_pass(state, 1); }
void BM_full_pass_year_away(benchmark::State& state) { full_pass(state, 525'600); }

// The floor: as many reads and writes of a plain hash map as a full pass makes.
void BM_hash_map_floor(benchmark::State& state) {
    pass_rig rig;
    arm_everything(rig.store, start + 1);
    rig.store.setInt("epochminutes", start + 1);
    const auto before = rig.store.accesses();
    rig.clock.body();
    const std::uint64_t reads = rig.store.accesses().reads - before.reads;
    const std::uint64_t writes = rig.store.accesses().writes - before.writes;

    std::unordered_map<std::string, std::int32_t> map;
    std::vector<std::string> keys;
    for (const auto& key : key_schema()) {
        keys.emplace_back(key.name);
        map[keys.back()] = 1;
    }
    std::size_t k = 0;
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (std::uint64_t i = 0; i < reads; ++i) {
            const auto it = map.find(keys[k]);
            sum += it == map.end() ? 0 : it->second;
            k = (k + 7) % keys.size();
        }
        for (std::uint64_t i = 0; i < writes; ++i) {
            map[keys[k]] = static_cast<std::int32_t>(sum + static_cast<std::int64_t>(i));
            k = (k + 5) % keys.size();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["store_reads"] = static_cast<double>(reads);
    state.counters["store_writes"] = static_cast<double>(writes);
}

// One frame's commit of a full pass's writes to the store file.
void BM_commit_full_pass_to_sqlite(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("durnhollow-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    platform::result outcome;
    auto file = platform::sqlite_store::open(dir / "durnhollow.db", outcome);
    if (!file) {
        state.SkipWithError(outcome.error.c_str());
        return;
    }
    platform::fake_platform world;
    statestore store(file.get());
    engine::host host{world.http, world.log};
    game g{store, host, world.os};
    quiet_view view;
    tick clock{g, view};
    set_up_new_game(store, world.random);
    store.commit();
    std::int32_t minute = start;
    std::size_t written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        arm_everything(store, minute + 1);
        store.setInt("epochminutes", ++minute);
        store.setInt("lastepochminutes", minute - 1);
        clock.body();
        state.ResumeTiming();
        store.commit();
        ++written;
    }
    state.counters["commits"] = static_cast<double>(written);
    file.reset();
    std::filesystem::remove_all(dir);
}

// A frame of the running game in which nothing changes writes nothing.
void BM_idle_frame(benchmark::State& state) {
    platform::fake_platform world;
    platform::memory_persistence disk;
    game_runtime runtime(world.os, disk);
    runtime.open();
    world.http.answer(200, std::to_string(start));
    runtime.open_screen("SampleScene 1");
    long frame = 0;
    for (; frame < 180; ++frame) runtime.frame(static_cast<double>(frame) / 60.0);
    const int commits_before = disk.commits();
    long frames = 0;
    for (auto _ : state) {
        // Stay inside one second so that no tick pass falls in the measured frames.
        runtime.frame(static_cast<double>(frame) / 60.0 + 0.0001 * static_cast<double>(frames % 100));
        ++frames;
    }
    state.counters["disk_commits_per_frame"] =
        static_cast<double>(disk.commits() - commits_before) / static_cast<double>(frames);
}

}  // namespace

BENCHMARK(BM_full_pass_one_minute);
BENCHMARK(BM_full_pass_year_away);
BENCHMARK(BM_hash_map_floor);
BENCHMARK(BM_commit_full_pass_to_sqlite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_idle_frame);

BENCHMARK_MAIN();
