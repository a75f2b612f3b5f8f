#pragma once
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace durnhollow::bench {

// A benchmark that times a step against its floor by turns (see
// interleaved.h), and the most its ratio may be (0: shown, no target).
struct ratio_target {
    std::string label;
    std::string benchmark;  // its name, with its arguments ("BM_pass_vs_floor/1/0")
    double most = 0.0;
};

// The console table, then each ratio with its target, since the ratios are
// what the code is held to (a time alone says little on an unknown machine).
class ratio_reporter final : public benchmark::ConsoleReporter {
public:
    explicit ratio_reporter(std::vector<ratio_target> targets) : targets_(std::move(targets)) {}
    void add(ratio_target target) { targets_.push_back(std::move(target)); }

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct figure {
        double measured = 0.0;
        double floor = 0.0;
        double ratio = 0.0;
        bool median = false;
    };
    std::vector<ratio_target> targets_;
    std::map<std::string, figure> figures_;
};

}  // namespace durnhollow::bench
