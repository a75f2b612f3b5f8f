#pragma once
#include <string_view>

namespace platform {

// debug: lines written many times a second, kept only when asked for.
enum class log_level { debug = -1, info = 0, warning = 1, none = 2 };

class log {
public:
    virtual ~log() = default;
    virtual void write(log_level level, std::string_view line) = 0;

    // Whether a line of `level` would be kept anywhere: a line that costs
    // something to put together is built only when it is. A log that says
    // nothing keeps every line.
    virtual bool keeps(log_level level) const { return level != log_level::none; }

    // Puts down what is held back now: a loop about to sleep calls it, so
    // that its lines need no one to wake for them.
    virtual void flush() {}

    void debug(std::string_view line) { write(log_level::debug, line); }
    void info(std::string_view line) { write(log_level::info, line); }
    void warning(std::string_view line) { write(log_level::warning, line); }
};

}  // namespace platform
