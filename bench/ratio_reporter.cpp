/*
 * Collects each benchmark's ratio as results come in and prints the ratios against their targets
 * after the console table. ReportRuns files the figures under the benchmark's name and arguments,
 * and Finalize looks each target up there, so a target's benchmark text must match that key
 * exactly.
 */
#include "bench/ratio_reporter.h"

#include <cstdio>
#include <ostream>

namespace durnhollow::bench {

void ratio_reporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        // With repetitions, the median stands for the benchmark.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (!median && run.run_type != Run::RT_Iteration) continue;
        const auto ratio = run.counters.find("ratio");
        if (ratio == run.counters.end()) continue;
        std::string name = run.run_name.function_name;
        // Function "BM_pass_vs_floor" with arguments "1/0" gives the key "BM_pass_vs_floor/1/0".
        if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
        figure& f = figures_[name];
        // A stored median is not replaced by a single run; otherwise the latest result for a name
        // wins.
        if (f.median && !median) continue;
        const auto counter = [&](const char* which) {
            const auto it = run.counters.find(which);
            return it == run.counters.end() ? 0.0 : it->second.value;
        };
        f = {counter("measured_ns"), counter("floor_ns"), ratio->second.value, median};
    }
    ConsoleReporter::ReportRuns(runs);
}

void ratio_reporter::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    bool header = false;
    for (const ratio_target& t : targets_) {
        const auto found = figures_.find(t.benchmark);
        // A target whose benchmark did not run or gave no ratio gets no row, and without rows the
        // header is left out too.
        if (found == figures_.end()) continue;
        if (!header) {
            out << "\nratio, floor by turns in the same loop               measured       floor   ratio  target\n";
            header = true;
        }
        const figure& f = found->second;
        char line[256];
        if (t.most > 0.0) {
            std::snprintf(line, sizeof line, "%-50s %10.1fns %10.1fns %6.2fx  %4.1fx %s\n", t.label.c_str(), f.measured,
                          f.floor, f.ratio, t.most, f.ratio <= t.most ? "met" : "MISSED");
        } else {
            std::snprintf(line, sizeof line, "%-50s %10.1fns %10.1fns %6.2fx     -\n", t.label.c_str(), f.measured,
                          f.floor, f.ratio);
        }
        out << line;
    }
}

}  // namespace durnhollow::bench
