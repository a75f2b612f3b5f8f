#pragma once
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/log.h"
#include "platform/result.h"

namespace platform {

// Keeps the rotating backups of the saved game: one when the game starts and
// one every hour of play after, each made on a worker thread of its own
// (started once, so that no frame even waits for a thread to start), checked, and the rotation applied. A backup that
// fails (a full disk, a backups folder that is a file) is one warning in the log; the game plays on and the next hour
// tries again.
class backup_keeper {
public:
    static constexpr std::int64_t every_seconds = 3600;

    backup_keeper(std::filesystem::path store_file, std::filesystem::path folder, log& log);
    // Waits for a backup under way: a copy is never left half made.
    ~backup_keeper();
    backup_keeper(const backup_keeper&) = delete;
    backup_keeper& operator=(const backup_keeper&) = delete;

    // Called every frame with the device clock: hears of the backup that
    // finished, and starts the next one when it is due.
    void poll(std::int64_t unix_seconds);

    bool running() const;
    // Waits for the backup under way and hears of it (tests, quitting).
    void finish();
    // The last finished backup's outcome.
    const result& last() const { return last_; }

private:
    void hear(result outcome);
    void work();

    std::filesystem::path store_file_;
    std::filesystem::path folder_;
    log& log_;
    // What the frame and the worker share, under the lock.
    mutable std::mutex lock_;
    std::condition_variable wake_;
    std::optional<std::int64_t> asked_;  // a backup to make, stamped so
    bool busy_ = false;                  // asked, or being made
    std::optional<result> done_;         // made, not yet heard of
    bool stopping_ = false;
    std::thread worker_;

    std::optional<std::int64_t> last_started_;
    result last_;
    bool warned_ = false;
};

}  // namespace platform
