// What each screen's frame costs against the hash-map reads it stands on: a
// screen whose state does not change, built through the game runtime on
// fakes, its frame steps timed between two passes of the tick, by turns with
// its floor in the same loop (bench/interleaved.h).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_runtime.h"
#include "bench/hash_map_floor.h"
#include "bench/interleaved.h"
#include "bench/ratio_reporter.h"
#include "engine/host.h"
#include "journal/runningtimers.h"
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
    // `given`: keys written over the settled game before the screen opens.
    explicit screen_rig(std::string_view name, const std::function<void(statestore&)>& given = {}) {
        // The game's log at its default level keeps no per-frame debug line.
        world.log.keep_from(platform::log_level::info);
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
        if (given) given(s);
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

// The moments of the measured frames, worked out before any is timed: the
// arithmetic of a moment is no part of a frame.
class frame_moments {
public:
    explicit frame_moments(const screen_rig& rig) {
        for (std::uint64_t n = 0; n < 1000; ++n) at_.push_back(rig.moment(n));
    }
    double next() {
        const double m = at_[k_];
        k_ = k_ + 1 == at_.size() ? 0 : k_ + 1;
        return m;
    }

private:
    std::vector<double> at_;
    std::size_t k_ = 0;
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
void screen_frame(benchmark::State& state, std::string_view name, const std::function<void(statestore&)>& given) {
    screen_rig rig(name, given);
    if (!rig.opened || !rig.loaded || rig.runtime.host().current() == nullptr) {
        state.SkipWithError(("the screen " + std::string(name) + " did not open").c_str());
        return;
    }
    const frame_counts counts = count_frames(rig, 100);
    bench::hash_map_floor floor(static_cast<std::uint64_t>(std::lround(counts.reads)), 0);
    engine::host& host = rig.runtime.host();
    frame_moments moments(rig);
    bench::interleaved t;
    for (auto _ : state) {
        t.measured([&] {
            for (std::int64_t i = 0; i < batch; ++i) host.frame(moments.next());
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

// Every building upgrading, an hour to go: the economy panel's timer bars
// all shown.
void every_upgrade_running(statestore& s) {
    for (const running_timer& t : timers::upgrades) {
        s.setInt(t.running, 1);
        s.setInt(t.ends, start + 60);
    }
}

constexpr std::int32_t year = 525'600;

// Closed a year ago while a wave of 2490 fought the north wall's guards, who
// are too many to lose: the map opens on the report of that year.
void year_away_fighting(statestore& s) {
    const std::int32_t closed = start - year;
    s.setInt("startepoch", closed);
    s.setInt("lastepochminutes", closed);
    s.setInt("epochminutes", closed);
    s.setInt("day", 10);
    s.setInt("atwar", 1);
    s.setInt("titancount", 2490);
    s.setString("titanlocation", "North");
    s.setInt("titanwhenattack", closed + 1);
    s.setInt("stationaryguardnorth", 1'000'000);
}

bool away_report_open(screen_rig& rig) {
    const engine::screen* shown = rig.runtime.host().current();
    const engine::widget* panel = shown == nullptr ? nullptr : shown->find("awaypanel");
    return rig.opened && rig.loaded && panel != nullptr && panel->visible();
}

// The map's frame with the away report of a year open over it, against the
// map's own frame, by turns. With `reopen`, each measured frame first opens
// the report afresh (its lines composed again from the events).
void away_report_frame(benchmark::State& state, bool reopen) {
    screen_rig away(screen_names::main, year_away_fighting);
    screen_rig plain(screen_names::main);
    if (!away_report_open(away) || !plain.loaded) {
        state.SkipWithError("the map did not open on the away report");
        return;
    }
    engine::host& away_host = away.runtime.host();
    engine::host& plain_host = plain.runtime.host();
    frame_moments away_moments(away);
    frame_moments plain_moments(plain);
    bench::interleaved t;
    for (auto _ : state) {
        t.measured([&] {
            for (std::int64_t i = 0; i < batch; ++i) {
                if (reopen) away_host.current()->call("awaypuppeteer.open", {});
                away_host.frame(away_moments.next());
            }
        });
        t.floor([&] {
            for (std::int64_t i = 0; i < batch; ++i) plain_host.frame(plain_moments.next());
        });
        t.next(state, batch);
    }
    t.report(state);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * batch);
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
        benchmark::RegisterBenchmark(frame_name.c_str(), screen_frame, name, nullptr)->UseManualTime();
        reporter.add({std::string(name) + " frame / hash-map floor", frame_name, 2.0});
    }
    benchmark::RegisterBenchmark("BM_screen_frame_vs_floor/Economy_upgrading", screen_frame, screen_names::economy,
                                 every_upgrade_running)
        ->UseManualTime();
    reporter.add({"Economy, every building upgrading, frame / hash-map floor",
                  "BM_screen_frame_vs_floor/Economy_upgrading", 2.0});
    benchmark::RegisterBenchmark("BM_away_report_frame_vs_map", away_report_frame, false)->UseManualTime();
    reporter.add({"map with a year's away report / map, a frame", "BM_away_report_frame_vs_map", 2.0});
    benchmark::RegisterBenchmark("BM_away_report_opening_vs_map", away_report_frame, true)->UseManualTime();
    reporter.add({"away report of a year opened / map, a frame", "BM_away_report_opening_vs_map", 0.0});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
