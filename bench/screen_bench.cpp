// What each screen's frame costs against the hash-map reads it stands on: a
// screen whose state does not change, built through the game runtime on
// fakes, its frame steps timed between two passes of the tick, by turns with
// its floor in the same loop (bench/interleaved.h).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_runtime.h"
#include "bench/hash_map_floor.h"
#include "bench/interleaved.h"
#include "bench/ratio_reporter.h"
#include "engine/host.h"
#include "platform/fake/fake_platform.h"
#include "platform/fake/memory_persistence.h"
#include "state/keyschema.h"
#include "state/newgame.h"
#include "state/screennames.h"
#include "state/statestore.h"

namespace {

using namespace durnhollow;

constexpr std::int32_t start = 29'000'000;

// A game past its tutorial on its third day (the decisions have an event),
// its clock standing, open on one screen and settled: the opening fetches
// are answered and the tick has run and found no minute gone.
struct screen_rig {
    explicit screen_rig(std::string_view name) {
        opened = runtime.open();
        statestore& s = runtime.store();
        set_up_new_game(s, world.random);
        s.setInt("firstboot", 1);
        s.setInt("firstbootwithinternet", 1);
        s.setInt("tutorialstep", 99);
        s.setString("lang", "en");
        s.setInt("startepoch", start);
        s.setInt("lastepochminutes", start);
        s.setInt("epochminutes", start);
        s.setInt("day", 3);
        world.http.answer(200, std::to_string(start));
        loaded = runtime.open_screen(std::string(name));
        for (; frame < 180; ++frame) {
            world.clock.advance(1.0 / 60.0);
            runtime.frame(static_cast<double>(frame + 1) / 60.0);
        }
        world.log.take();
    }
    // The frames measured stay within a millisecond after the last one, so
    // that no wait of the tick loop runs out among them.
    double moment(std::uint64_t n) const {
        return static_cast<double>(frame) / 60.0 + 1e-6 * static_cast<double>(n % 1000);
    }

    platform::fake_platform world;
    platform::memory_persistence disk;
    game_runtime runtime{world.os, disk};
    platform::result opened;
    bool loaded = false;
    long frame = 0;
};

struct frame_counts {
    double reads = 0.0;
    double writes = 0.0;
    double widget_changes = 0.0;
};

frame_counts count_frames(screen_rig& rig, int frames) {
    statestore& s = rig.runtime.store();
    engine::host& host = rig.runtime.host();
    const auto before = s.accesses();
    const std::uint64_t revision = host.current()->revision();
    for (int i = 0; i < frames; ++i) host.frame(rig.moment(static_cast<std::uint64_t>(i)));
    const double n = frames;
    return {static_cast<double>(s.accesses().reads - before.reads) / n,
            static_cast<double>(s.accesses().writes - before.writes) / n,
            static_cast<double>(host.current()->revision() - revision) / n};
}

void put_counters(benchmark::State& state, const frame_counts& counts) {
    state.counters["store_reads"] = counts.reads;
    state.counters["store_writes"] = counts.writes;
    state.counters["widget_changes"] = counts.widget_changes;
}

// Frames and floors are timed in batches of this many, so that reading the
// clock is no part of a figure of a few hundred nanoseconds.
constexpr std::int64_t batch = 32;

// One engine frame on the screen (input, due waits, every frame step, kept
// objects, animations; the store's commit, with nothing to write, is not part
// of it) against as many reads of a plain hash map as the frame makes.
void screen_frame(benchmark::State& state, std::string_view name) {
    screen_rig rig(name);
    if (!rig.opened || !rig.loaded || rig.runtime.host().current() == nullptr) {
        state.SkipWithError(("the screen " + std::string(name) + " did not open").c_str());
        return;
    }
    const frame_counts counts = count_frames(rig, 100);
    bench::hash_map_floor floor(static_cast<std::uint64_t>(std::lround(counts.reads)), 0);
    engine::host& host = rig.runtime.host();
    bench::interleaved t;
    std::uint64_t n = 0;
    for (auto _ : state) {
        t.measured([&] {
            for (std::int64_t i = 0; i < batch; ++i) host.frame(rig.moment(n++));
        });
        t.floor([&] {
            for (std::int64_t i = 0; i < batch; ++i) benchmark::DoNotOptimize(floor());
        });
        t.next(state, batch);
    }
    t.report(state);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * batch);
    put_counters(state, counts);
}

constexpr std::string_view screens[] = {
    screen_names::main,         screen_names::economy,   screen_names::army,        screen_names::politics,
    screen_names::technology,   screen_names::decisions, screen_names::expeditions, screen_names::police,
    screen_names::achievements, screen_names::shop,      screen_names::settings,    screen_names::forwardbase,
    screen_names::fbeconomy,    screen_names::lang,      screen_names::forecast,
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    durnhollow::bench::ratio_reporter reporter({});
    for (const std::string_view name : screens) {
        const std::string frame_name = "BM_screen_frame_vs_floor/" + std::string(name);
        benchmark::RegisterBenchmark(frame_name.c_str(), screen_frame, name)->UseManualTime();
        reporter.add({std::string(name) + " frame / hash-map floor", frame_name, 2.0});
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
