/*
 * Writes each kept line to stderr, if its level reaches the terminal's, and into buffer_, which
 * goes to the file in larger pieces. write(), flush(), the flusher thread and the destructor all
 * empty the buffer through flush_locked(), with mutex_ held; only the constructor opens the file
 * without the lock, before the thread exists. A file that cannot be opened or written leaves fd_
 * at -1 for good, and logging goes on at the terminal. The flusher sleeps in a read of the timer
 * that write() arms for the first buffered line.
 */
#include "platform/real/file_log.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/real/log_line_escape.h"

namespace platform {

namespace {

// A buffer this big is written out without waiting for the flusher.
constexpr std::size_t buffer_limit = std::size_t{64} * 1024;

std::string line_prefix(log_level level) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03ld %s ", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, now.tv_nsec / 1000000,
                  level == log_level::debug  ? "DEBUG"
                  : level == log_level::info ? "INFO"
                                             : "WARN");
    return text;
}

bool write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // The system may take only part of the data: if 60 of 100 bytes go out, the next pass
        // sends the remaining 40.
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

file_log::file_log(std::filesystem::path file, log_level terminal_level, std::uintmax_t max_bytes)
    : file_(std::move(file)), terminal_level_(terminal_level), max_bytes_(max_bytes) {
    open_file();
    timer_fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
    if (timer_fd_ < 0) return;
    // Started only once the timer exists, since flusher_loop() reads timer_fd_ straight away.
    flusher_ = std::thread([this] { flusher_loop(); });
    pthread_setname_np(flusher_.native_handle(), "log flusher");
}

file_log::~file_log() {
    if (flusher_.joinable()) {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            // One nanosecond rather than zero, because zero would disarm the timer and leave
            // join() waiting for a thread that never wakes.
            arm_timer(1);
        }
        flusher_.join();
    }
    const std::lock_guard lock(mutex_);
    // Lines still buffered go out here, as the flusher returns on stopping_ without writing them.
    flush_locked();
    if (fd_ >= 0) ::close(fd_);
    if (timer_fd_ >= 0) ::close(timer_fd_);
}

// Setting the alarm is a system call on the writer's side: the flusher sleeps
// on through it. Zero disarms.
void file_log::arm_timer(long nanoseconds) {
    itimerspec when{};
    when.it_value.tv_sec = nanoseconds / 1'000'000'000;
    when.it_value.tv_nsec = nanoseconds % 1'000'000'000;
    timerfd_settime(timer_fd_, 0, &when, nullptr);
    armed_ = nanoseconds != 0;
}

void file_log::open_file() {
    std::error_code error;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
    if (error) {
        file_failed("cannot create its folder: " + error.message());
        return;
    }
    fd_ = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        file_failed(std::strerror(errno));
        return;
    }
    struct stat info {};
    // The file is appended to, so what an earlier run left in it counts towards the cap.
    file_bytes_ = fstat(fd_, &info) == 0 ? static_cast<std::uintmax_t>(info.st_size) : 0;
}

void file_log::file_failed(const std::string& what) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    buffer_.clear();
    if (failure_reported_) return;
    failure_reported_ = true;
    const std::string complaint =
        log_line_escape("cannot write the log file " + file_.string() + " (" + what + "); logging to the terminal only",
                        max_line_bytes);
    std::fprintf(stderr, "%s%s\n", line_prefix(log_level::warning).c_str(), complaint.c_str());
}

void file_log::rotate() {
    // The buffered lines belong to the old file. A failed write here closes fd_, so it is checked
    // again before the rename.
    flush_locked();
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    std::filesystem::path older = file_;
    older += ".1";
    std::error_code error;
    std::filesystem::rename(file_, older, error);
    if (error) {
        // Keeping the cap matters more than the old lines.
        fd_ = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
        if (fd_ < 0) file_failed(std::strerror(errno));
        file_bytes_ = 0;
        return;
    }
    open_file();
}

void file_log::flush_locked() {
    // Once stopping_ is set the timer is left alone, or a late flush would cancel the wake-up the
    // destructor is waiting on.
    if (armed_ && !stopping_) arm_timer(0);
    if (fd_ < 0 || buffer_.empty()) return;
    if (!write_all(fd_, buffer_.data(), buffer_.size())) {
        file_failed(std::strerror(errno));
        return;
    }
    file_bytes_ += buffer_.size();
    buffer_.clear();
}

bool file_log::keeps(log_level level) const {
    if (level == log_level::none) return false;  // "none" is a threshold, not a kind of line
    // Debug lines come every frame: only a player who asks for them gets them.
    return level != log_level::debug || terminal_level_ == log_level::debug;
}

void file_log::write(log_level level, std::string_view line) {
    if (!keeps(level)) return;
    // Lines carry outside text (server replies, file names): one record per
    // line, nothing a terminal would act on, and no record of megabytes.
    std::string text = line_prefix(level);
    text += log_line_escape(line, max_line_bytes);
    text.push_back('\n');

    const std::lock_guard lock(mutex_);
    if (level >= terminal_level_) std::fwrite(text.data(), 1, text.size(), stderr);
    if (fd_ < 0) return;
    const std::uintmax_t pending = file_bytes_ + buffer_.size();
    // With a cap of 4194304 bytes, 4194250 pending and a 60-byte line make 4194310, so the file
    // rotates first. The pending > 0 test keeps a line larger than the cap from rotating an empty
    // file.
    if (pending > 0 && pending + text.size() > max_bytes_) rotate();
    // The rotation can fail and leave no file to write to.
    if (fd_ < 0) return;
    const bool was_empty = buffer_.empty();
    buffer_ += text;
    if (level >= log_level::warning || buffer_.size() >= buffer_limit || timer_fd_ < 0) {
        flush_locked();
    } else if (was_empty && !armed_ && !stopping_) {
        // Armed for the first buffered line only; arming again for each line would keep pushing
        // the flush back while lines keep coming.
        arm_timer(std::chrono::nanoseconds(flush_delay).count());
    }
}

void file_log::flush() {
    const std::lock_guard lock(mutex_);
    flush_locked();
}

void file_log::flusher_loop() {
    for (;;) {
        std::uint64_t expirations = 0;
        const ssize_t got = ::read(timer_fd_, &expirations, sizeof expirations);
        if (got < 0 && errno == EINTR) continue;
        // The lock is taken only after the read returns, so the sleeping flusher never holds up a
        // writer.
        const std::lock_guard lock(mutex_);
        if (stopping_) return;
        if (got < 0) {
            // The alarm is broken: from now on every line is written at once.
            ::close(timer_fd_);
            timer_fd_ = -1;
            armed_ = false;
            flush_locked();
            return;
        }
        armed_ = false;  // it rang; a flush has nothing to disarm
        flush_locked();
    }
}

}  // namespace platform
