/*
 * Gathers recorded log lines until they are printed, whole for levels other than debug and as a
 * count per text for debug. take may run many times before one print, and print empties both
 * lists.
 */
#include "app/driver/log_digest.h"

#include <algorithm>

#include "app/driver/json_text.h"

namespace durnhollow {

void log_digest::take(platform::recording_log& log) {
    for (auto& l : log.take()) {
        if (l.level != platform::log_level::debug) {
            lines_.push_back(std::move(l));
            continue;
        }
        // The linear search keeps first-seen order without a second index; its cost grows with the
        // number of distinct debug texts.
        const auto seen = std::find_if(debug_counts_.begin(), debug_counts_.end(),
                                       [&l](const auto& count) { return count.first == l.text; });
        if (seen != debug_counts_.end()) {
            ++seen->second;
        } else {
            debug_counts_.emplace_back(std::move(l.text), 1);
        }
    }
}

std::string log_digest::print() {
    std::string out;
    for (const auto& l : lines_) {
        out += l.level == platform::log_level::warning ? "log warning: " : "log: ";
        out += json_escape(l.text) + '\n';
    }
    for (const auto& [text, count] : debug_counts_) {
        out +=
            "log debug: " + json_escape(text) + " (" + std::to_string(count) + (count == 1 ? " time)\n" : " times)\n");
    }
    lines_.clear();
    debug_counts_.clear();
    return out;
}

}  // namespace durnhollow
