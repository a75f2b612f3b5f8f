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
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
        figure& f = figures_[name];
        if (f.median && !median) continue;
        // In nanoseconds whatever unit the table shows.
        f.time = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
        f.median = median;
    }
    ConsoleReporter::ReportRuns(runs);
}

void ratio_reporter::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    bool header = false;
    for (const ratio_target& t : targets_) {
        const auto measured = figures_.find(t.measured);
        const auto floor = figures_.find(t.floor);
        if (measured == figures_.end() || floor == figures_.end() || floor->second.time <= 0.0) continue;
        if (!header) {
            out << "\nratio                                                  measured       floor   ratio  target\n";
            header = true;
        }
        const double ratio = measured->second.time / floor->second.time;
        char line[256];
        std::snprintf(line, sizeof line, "%-50s %10.1fns %10.1fns %6.2fx  %4.1fx %s\n", t.label.c_str(),
                      measured->second.time, floor->second.time, ratio, t.most, ratio <= t.most ? "met" : "MISSED");
        out << line;
    }
}

}  // namespace durnhollow::bench
