// Saves: the export and the import of a full game against a plain
// `sqlite3 .dump` of the same store, and the longest frame of a game while a
// backup runs against the longest frame without one.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_runtime.h"
#include "bench/interleaved.h"
#include "bench/ratio_reporter.h"
#include "platform/fake/fake_platform.h"
#include "platform/real/backup_keeper.h"
#include "platform/real/sqlite_store.h"
#include "platform/real/zlib_save_codec.h"
#include "state/game_save.h"
#include "state/newgame.h"
#include "state/screennames.h"
#include "state/statestore.h"

namespace {

using namespace durnhollow;

constexpr std::int32_t start = 29'000'000;
// A month of journal, a few events an hour: the most a game keeps.
constexpr int journal_rows = 30 * 24 * 4;

struct quiet_log final : platform::log {
    void write(platform::log_level, std::string_view) override {}
};

// A folder of its own, gone with the object.
struct bench_folder {
    bench_folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "durnhollow-save-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~bench_folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

// A full game on a store file: every key of a new game, a month of journal.
struct full_game {
    explicit full_game(const std::filesystem::path& dir) : file(dir / "durnhollow.db") {
        disk = platform::sqlite_store::open(file, opened);
        if (!disk) return;
        runtime = std::make_unique<game_runtime>(world.os, *disk, key_checking::lenient);
        runtime->open();
        statestore& s = runtime->store();
        set_up_new_game(s, world.random);
        s.setInt("epochminutes", start);
        s.setInt("lastepochminutes", start);
        s.setInt("startepoch", start - 30 * 1440);
        for (int i = 0; i < journal_rows; ++i)
            s.append_journal({start - 30 * 1440 + i * 15, "upgrade", "building=farms level=" + std::to_string(i % 40)});
        s.commit();
    }

    std::filesystem::path file;
    platform::result opened;
    std::unique_ptr<platform::sqlite_store> disk;
    platform::fake_platform world;
    std::unique_ptr<game_runtime> runtime;
    double seconds = 0.0;
    std::int32_t minute = start;  // the clock's, a minute a second of frames
};

void export_and_import_vs_dump(benchmark::State& state) {
    const bool importing = state.range(0) != 0;
    bench_folder dir;
    full_game game(dir.path);
    if (!game.disk) {
        state.SkipWithError(game.opened.error.c_str());
        return;
    }
    const platform::zlib_save_codec codec;
    const game_save saves(codec);
    const std::string line = saves.export_text(game.runtime->store());
    const std::string dump = "sqlite3 '" + game.file.string() + "' .dump > /dev/null";
    durnhollow::bench::interleaved turns;
    for (auto _ : state) {
        if (importing) {
            turns.measured([&] {
                const platform::result r = saves.import_text(game.runtime->store(), line, start, nullptr);
                benchmark::DoNotOptimize(r.ok);
            });
        } else {
            turns.measured([&] { benchmark::DoNotOptimize(saves.export_text(game.runtime->store())); });
        }
        turns.floor([&] { benchmark::DoNotOptimize(std::system(dump.c_str())); });
        turns.next(state);
    }
    turns.report(state);
    state.counters["line_bytes"] = static_cast<double>(line.size());
}

// The longest of `frames` frames of a game running on its store file, each
// saving a change; with `backups`, a backup is under way all along.
double longest_frame(full_game& game, platform::backup_keeper* backups, int frames) {
    using clock = std::chrono::steady_clock;
    double longest = 0.0;
    std::int64_t hour = 0;
    for (int i = 0; i < frames; ++i) {
        // A minute a second: each second holds a pass that writes.
        if (i % 60 == 0) game.world.http.answer(200, std::to_string(++game.minute));
        game.world.clock.advance(1.0 / 60.0);
        const auto began = clock::now();
        // Every frame saves something: the commit is what a backup could hold up.
        game.runtime->store().setInt("food", i);
        game.runtime->frame(game.seconds += 1.0 / 60.0);
        if (backups != nullptr) {
            backups->poll(hour);
            if (!backups->running()) backups->poll(hour += platform::backup_keeper::every_seconds);
        }
        const auto ended = clock::now();
        longest = std::max(longest, std::chrono::duration<double, std::nano>(ended - began).count());
    }
    return longest;
}

void frame_during_backup(benchmark::State& state) {
    bench_folder dir;
    full_game game(dir.path);
    if (!game.disk) {
        state.SkipWithError(game.opened.error.c_str());
        return;
    }
    game.runtime->open_screen(std::string(screen_names::main));
    quiet_log log;
    constexpr int frames = 600;
    std::vector<double> with, without, ratios;
    longest_frame(game, nullptr, frames);  // warm
    for (auto _ : state) {
        without.push_back(longest_frame(game, nullptr, frames));
        platform::backup_keeper backups(game.file, dir.path / "backups", log);
        with.push_back(longest_frame(game, &backups, frames));
        backups.finish();
        ratios.push_back(with.back() / without.back());
        state.SetIterationTime(with.back() * 1e-9);
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["measured_ns"] = median(with);
    state.counters["floor_ns"] = median(without);
    state.counters["ratio"] = median(ratios);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    durnhollow::bench::ratio_reporter reporter({
        {"export / sqlite3 .dump", "BM_export_vs_dump/0", 0.0},
        {"import / sqlite3 .dump", "BM_import_vs_dump/1", 0.0},
        {"longest frame with a backup / without", "BM_longest_frame_during_backup", 1.2},
    });
    benchmark::RegisterBenchmark("BM_export_vs_dump", export_and_import_vs_dump)->Arg(0)->UseManualTime();
    benchmark::RegisterBenchmark("BM_import_vs_dump", export_and_import_vs_dump)->Arg(1)->UseManualTime();
    benchmark::RegisterBenchmark("BM_longest_frame_during_backup", frame_during_backup)->Iterations(9)->UseManualTime();
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
