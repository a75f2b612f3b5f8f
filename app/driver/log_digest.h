#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/fake/recording_log.h"

namespace durnhollow {

// What the script's `log` command prints. Debug lines are the ones written
// every frame: a long run would print (and keep) one copy a frame, so they are
// counted instead, one line per text in the order first seen, after the other
// lines in the order written:
//   log: <text>
//   log warning: <text>
//   log debug: <text> (<count> times)      ("1 time" for one)
class log_digest {
public:
    // Folds in what the log recorded since the last call.
    void take(platform::recording_log& log);
    // The digest of everything taken since the last print, then starts afresh.
    std::string print();

private:
    std::vector<platform::recording_log::line> lines_;
    std::vector<std::pair<std::string, std::size_t>> debug_counts_;
};

}  // namespace durnhollow
