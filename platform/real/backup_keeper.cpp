#include "platform/real/backup_keeper.h"

#include <algorithm>
#include <chrono>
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
    if (result made = store_backup::make(store_file, target); !made) return made;
    std::vector<std::int64_t> stamps;
    const std::vector<backup_rotation::listed> listed = backup_rotation::in(folder);
    for (const auto& b : listed) stamps.push_back(b.unix_seconds);
    const std::vector<std::int64_t> gone = backup_rotation::to_delete(stamps);
    for (const auto& b : listed) {
        if (std::find(gone.begin(), gone.end(), b.unix_seconds) == gone.end()) continue;
        std::error_code error;
        std::filesystem::remove(b.file, error);
        if (error) return result::failure("cannot delete the old backup " + b.file.string() + ": " + error.message());
    }
    return result::success();
}

}  // namespace

backup_keeper::backup_keeper(std::filesystem::path store_file, std::filesystem::path folder, log& log)
    : store_file_(std::move(store_file)), folder_(std::move(folder)), log_(log) {}

backup_keeper::~backup_keeper() {
    if (worker_.valid()) worker_.wait();
}

void backup_keeper::poll(std::int64_t unix_seconds) {
    using namespace std::chrono_literals;
    if (worker_.valid()) {
        if (worker_.wait_for(0s) != std::future_status::ready) return;
        hear(worker_.get());
    }
    // A clock set back starts the hour again rather than waiting for it.
    const bool due = !last_started_ || unix_seconds >= *last_started_ + every_seconds || unix_seconds < *last_started_;
    if (!due) return;
    last_started_ = unix_seconds;
    try {
        worker_ = std::async(std::launch::async, back_up, store_file_, folder_, unix_seconds);
    } catch (const std::system_error& e) {
        hear(result::failure(std::string("no thread to make it on (") + e.what() + ")"));
    }
}

void backup_keeper::finish() {
    if (worker_.valid()) hear(worker_.get());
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
