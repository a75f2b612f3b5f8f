#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"

namespace platform {

class recording_log final : public log {
public:
    struct line {
        log_level level;
        std::string text;
    };
    void write(log_level level, std::string_view text) override {
        if (level >= least_) lines_.push_back({level, std::string(text)});
    }
    // Every line, unless told to keep only those from `least` up.
    bool keeps(log_level level) const override { return level != log_level::none && level >= least_; }
    void keep_from(log_level least) { least_ = least; }
    const std::vector<line>& lines() const { return lines_; }
    // Hands over what was written since the last call.
    std::vector<line> take() { return std::exchange(lines_, {}); }

private:
    std::vector<line> lines_;
    log_level least_ = log_level::debug;
};

}  // namespace platform
