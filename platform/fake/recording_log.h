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
    void write(log_level level, std::string_view text) override { lines_.push_back({level, std::string(text)}); }
    const std::vector<line>& lines() const { return lines_; }
    // Hands over what was written since the last call.
    std::vector<line> take() { return std::exchange(lines_, {}); }

private:
    std::vector<line> lines_;
};

}  // namespace platform
