#pragma once
#include <string_view>

namespace platform {

enum class log_level { info = 0, warning = 1, none = 2 };

class log {
public:
    virtual ~log() = default;
    virtual void write(log_level level, std::string_view line) = 0;

    void info(std::string_view line) { write(log_level::info, line); }
    void warning(std::string_view line) { write(log_level::warning, line); }
};

}  // namespace platform
