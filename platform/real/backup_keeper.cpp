/*
 * Passes one backup at a time from the frame loop to a worker thread and its outcome back. poll
 * puts a stamp in asked_ and sets busy_; work takes the stamp, copies and rotates without the
 * lock, then leaves the outcome in done_ for the next poll or finish to give to hear. Those fields
 * and stopping_ are shared under lock_, while last_started_, last_ and warned_ are touched only on
 * the caller's side.
 */
#include "platform/real/backup_keeper.h"

#include <algorithm>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/real/backup_rotation.h"
#include "platform/real/store_backup.h"

namespace platform {

namespace {

// One backup and the rotation after it, on the worker.
result back_up(const std::filesystem::path& store_file, const std::filesystem::path& folder,
               std::int64_t unix_seconds) {
    const std::filesystem::path target = folder / backup_rotation::file_name(unix_seconds);
    // A failed copy returns before the rotation, so it costs none of the older backups.
    if (result made = store_backup::make(store_file, target); !made) return made;
    std::vector<std::int64_t> stamps;
    const std::vector<backup_rotation::listed> listed = backup_rotation::in(folder);
    for (const auto& b : listed) stamps.push_back(b.unix_seconds);
    const std::vector<std::int64_t> gone = backup_rotation::to_delete(stamps);
    for (const auto& b : listed) {
        if (std::find(gone.begin(), gone.end(), b.unix_seconds) == gone.end()) continue;
        std::error_code error;
        std::filesystem::remove(b.file, error);
        // The first file that cannot be deleted ends the rotation and makes the outcome a failure,
        // though the new backup is already in place.
        if (error) return result::failure("cannot delete the old backup " + b.file.string() + ": " + error.message());
    }
    return result::success();
}

}  // namespace

backup_keeper::backup_keeper(std::filesystem::path store_file, std::filesystem::path folder, log& log)
    : store_file_(std::move(store_file)), folder_(std::move(folder)), log_(log) {
    try {
        // Started in the body, when every member is initialised, because work uses the lock and
        // the shared fields at once.
        worker_ = std::thread([this] { work(); });
    } catch (const std::system_error& e) {
        hear(result::failure(std::string("no thread to make backups on (") + e.what() + ")"));
    }
}

backup_keeper::~backup_keeper() {
    {
        const std::lock_guard held(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void backup_keeper::work() {
    std::unique_lock held(lock_);
    for (;;) {
        wake_.wait(held, [this] { return stopping_ || asked_.has_value(); });
        // A backup asked for is made even when quitting: never left half made.
        if (!asked_) return;
        const std::int64_t stamp = *std::exchange(asked_, std::nullopt);
        // The copy runs unlocked, so poll and running do not wait for the disk; busy_ stays true
        // and keeps a second request from being stamped meanwhile.
        held.unlock();
        result outcome = back_up(store_file_, folder_, stamp);
        held.lock();
        done_ = std::move(outcome);
        busy_ = false;
        wake_.notify_all();
    }
}

bool backup_keeper::running() const {
    const std::lock_guard held(lock_);
    return busy_;
}

void backup_keeper::poll(std::int64_t unix_seconds) {
    std::optional<result> finished;
    {
        // Never waits on the copy: the worker holds the lock only to trade.
        const std::lock_guard held(lock_);
        if (busy_) return;
        finished = std::exchange(done_, std::nullopt);
    }
    if (finished) hear(std::move(*finished));
    // Without a worker nothing would ever clear busy_, and finish would wait for ever.
    if (!worker_.joinable()) return;
    // A clock set back starts the hour again rather than waiting for it.
    const bool due = !last_started_ || unix_seconds >= *last_started_ + every_seconds || unix_seconds < *last_started_;
    if (!due) return;
    // Set at the start and not on success, so a failed backup also waits the full hour: one
    // started at 10000 is followed by the next at 13600.
    last_started_ = unix_seconds;
    {
        const std::lock_guard held(lock_);
        asked_ = unix_seconds;
        busy_ = true;
    }
    wake_.notify_one();
}

void backup_keeper::finish() {
    std::optional<result> finished;
    {
        std::unique_lock held(lock_);
        wake_.wait(held, [this] { return !busy_; });
        finished = std::exchange(done_, std::nullopt);
    }
    if (finished) hear(std::move(*finished));
}

void backup_keeper::hear(result outcome) {
    // Said once when backups start failing, and once when they work again.
    if (!outcome && !warned_) {
        log_.warning("The game could not be backed up: " + outcome.error + ". It plays on and tries again in an hour.");
        warned_ = true;
    } else if (outcome && warned_) {
        log_.warning("The game is backed up again");
        warned_ = false;
    }
    if (outcome) log_.debug("The game was backed up in " + folder_.string());
    last_ = std::move(outcome);
}

}  // namespace platform
