#pragma once
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace durnhollow::bench {

// One figure held against another: "slow / floor", and the most it may be.
struct ratio_target {
    std::string label;
    std::string measured;  // benchmark name, with its arguments ("BM_pass/60")
    std::string floor;
    double most = 0.0;
};

// The console table, then each ratio of the same run with its target, since
// the ratios are what the code is held to (a time alone says little on an
// unknown machine).
class ratio_reporter final : public benchmark::ConsoleReporter {
public:
    explicit ratio_reporter(std::vector<ratio_target> targets) : targets_(std::move(targets)) {}
    void add(ratio_target target) { targets_.push_back(std::move(target)); }

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct figure {
        double time = 0.0;
        bool median = false;
    };
    std::vector<ratio_target> targets_;
    std::map<std::string, figure> figures_;
};

}  // namespace durnhollow::bench
