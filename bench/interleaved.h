#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace durnhollow::bench {

// Times a step and its floor by turns in one loop, so that whatever else the
// machine does meanwhile falls on both alike: a ratio of two benchmarks run
// one after the other says as much about the machine's moods as about the
// code. Each iteration times one batch of the step and one of the floor; the
// ratio reported is the median of the batches' ratios.
class interleaved {
public:
    template <class Step>
    void measured(Step&& step) {
        measured_.push_back(timed(step));
    }
    template <class Step>
    void floor(Step&& step) {
        floor_.push_back(timed(step));
    }
    // Ends an iteration: its manual time is the measured batch's, divided by
    // `per_batch` when a batch holds that many steps.
    void next(benchmark::State& state, std::int64_t per_batch = 1) {
        state.SetIterationTime(measured_.empty() ? 0.0 : measured_.back() * 1e-9);
        per_batch_ = static_cast<double>(per_batch);
    }
    // The counters the ratio reporter reads: "measured_ns", "floor_ns" (each
    // a median per step) and "ratio".
    void report(benchmark::State& state) const;

private:
    using clock = std::chrono::steady_clock;
    template <class Step>
    static double timed(Step& step) {
        const auto began = clock::now();
        step();
        const auto ended = clock::now();
        return std::chrono::duration<double, std::nano>(ended - began).count();
    }

    std::vector<double> measured_;
    std::vector<double> floor_;
    double per_batch_ = 1.0;
};

// Walks a buffer larger than any cache, leaving none of the game in it.
void evict_caches();

}  // namespace durnhollow::bench
