#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "platform/log.h"

namespace platform {

// The game's log: every line goes to a file, and lines at or above the
// terminal level also go to stderr. The file is capped: past max_bytes it
// moves to "<file>.1" (replacing the older one) and a new file starts.
// Every line is escaped into a single record (see log_line_escape) and cut
// past max_line_bytes. Warnings reach the file at once; info lines are
// buffered and reach it within flush_delay of the first of them, at a
// flush() (the window's loop calls one before it sleeps) or at destruction.
// The flusher thread sleeps on a timer that a write arms without waking it,
// so it wakes only when buffered lines are due and nobody has written them.
class file_log final : public log {
public:
    static constexpr std::uintmax_t default_max_bytes = 4 * 1024 * 1024;
    // Of the text of one line, after escaping, before the cut marker.
    static constexpr std::size_t max_line_bytes = 2048;
    // The longest an info line waits in the buffer: a burst's lines reach the
    // disk in one write.
    static constexpr std::chrono::milliseconds flush_delay{500};

    file_log(std::filesystem::path file, log_level terminal_level, std::uintmax_t max_bytes = default_max_bytes);
    ~file_log() override;
    file_log(const file_log&) = delete;
    file_log& operator=(const file_log&) = delete;

    void write(log_level level, std::string_view line) override;
    // The file takes every line but debug ones, which only a player who asks
    // for them gets.
    bool keeps(log_level level) const override;

    // Writes buffered lines to the file now.
    void flush() override;

    const std::filesystem::path& file() const { return file_; }

private:
    void open_file();
    void rotate();
    void flush_locked();
    void file_failed(const std::string& what);
    void arm_timer(long nanoseconds);
    void flusher_loop();

    const std::filesystem::path file_;
    const log_level terminal_level_;
    const std::uintmax_t max_bytes_;

    std::mutex mutex_;
    int fd_ = -1;
    int timer_fd_ = -1;   // the flusher's alarm; none: every line is written at once
    bool armed_ = false;  // the alarm is set for buffered lines
    bool stopping_ = false;
    std::uintmax_t file_bytes_ = 0;  // what is in the file, not counting buffer_
    std::string buffer_;
    bool failure_reported_ = false;
    std::thread flusher_;  // last: it uses everything above
};

}  // namespace platform
