// How fast a recording replays against the driver playing the script it was
// recorded from: frames per second each way, on the same session.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/driver/replayer.h"
#include "app/driver/script_driver.h"

namespace {

// Two minutes of play on the main and economy screens, a press, an hour
// away: 7200 frames.
const std::string session =
    "minute 29000000\n"
    "sets lang eng\n"
    "set firstboot 1\n"
    "set tutorialstep 999\n"
    "open SampleScene 1\n"
    "run 60\n"
    "open Economy\n"
    "press farmsupgrade\n"
    "minute 29000060\n"
    "run 60\n";
// Not counted from the play: it must change together with the run lines in session, or the
// reported rates no longer fit.
constexpr double session_frames = 120 * 60;

// Plays a script in a new driver with a fixed seed and returns the driver's result. What the
// driver prints goes into a local stream and is dropped. Given a path, the driver also records the
// session there.
int play(const std::string& script, std::optional<std::filesystem::path> record = {}) {
    std::ostringstream out;
    std::istringstream in(script);
    durnhollow::script_driver driver({.seed = 3, .store_file = {}, .record_file = std::move(record)}, out);
    return driver.run(in);
}

// Call this after the loop, when iterations() holds the full count. kIsRate divides by the
// measured time: 10 iterations in 2 seconds give 72000 / 2 = 36000 frames per second.
void frames_per_second(benchmark::State& state) {
    state.counters["frames_per_second"] =
        benchmark::Counter(session_frames * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void driver_plays_the_script(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(play(session));
    frames_per_second(state);
}
BENCHMARK(driver_plays_the_script)->Unit(benchmark::kMillisecond);

// The process id in the file name keeps two bench processes apart. Within one process each
// iteration records to the same path, and the file is removed once, after the loop.
void driver_records_the_script(benchmark::State& state) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("durnhollow-bench-" + std::to_string(getpid()) + ".rec");
    for (auto _ : state) benchmark::DoNotOptimize(play(session, file));
    std::filesystem::remove(file);
    frames_per_second(state);
}
BENCHMARK(driver_records_the_script)->Unit(benchmark::kMillisecond);

void replay_plays_the_recording(benchmark::State& state) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("durnhollow-bench-" + std::to_string(getpid()) + ".rec");
    // Recording, reading back and deleting the file all happen before the loop, so the time
    // measured is that of replaying from memory.
    play(session, file);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::filesystem::remove(file);
    const std::string recording = text.str();
    for (auto _ : state) {
        // Reading uses a stream up, so each iteration needs a new one over the same text.
        std::istringstream replay(recording);
        const durnhollow::replayer::outcome o = durnhollow::replayer::play(replay);
        if (o.status != 0) {
            // SkipWithError marks the benchmark as failed but does not leave the loop by itself,
            // hence the break.
            state.SkipWithError(o.message.c_str());
            break;
        }
    }
    frames_per_second(state);
    state.counters["recording_bytes"] = static_cast<double>(recording.size());
}
BENCHMARK(replay_plays_the_recording)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
