/*
 * Turns the collected batch times into median counters, and walks a large buffer to push other
 * data out of the caches. Ratios are taken pair by pair before their median, so "ratio" need not
 * equal measured_ns over floor_ns.
 */
#include "bench/interleaved.h"

#include <memory>

namespace durnhollow::bench {

namespace {

// Works on its own copy because nth_element reorders it. An even count gives the upper middle: 1,
// 2, 3, 4 gives 3.
double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace

void interleaved::report(benchmark::State& state) const {
    const std::size_t n = std::min(measured_.size(), floor_.size());
    std::vector<double> ratios;
    ratios.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (floor_[i] > 0.0) ratios.push_back(measured_[i] / floor_[i]);
    }
    state.counters["measured_ns"] = median(measured_) / per_batch_;
    state.counters["floor_ns"] = median(floor_) / per_batch_;
    state.counters["ratio"] = median(ratios);
}

void evict_caches() {
    // 64 MiB: several times the last-level cache of the machines we run on.
    constexpr std::size_t size = std::size_t{64} << 20;
    static const std::unique_ptr<std::uint8_t[]> buffer(new std::uint8_t[size]());
    for (std::size_t i = 0; i < size; i += 64) buffer[i] = static_cast<std::uint8_t>(buffer[i] + 1);
    benchmark::ClobberMemory();
}

}  // namespace durnhollow::bench
