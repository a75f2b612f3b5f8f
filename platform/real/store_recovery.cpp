/*
 * Puts a damaged saved game right in two steps: newest_sound goes through the listed backups and
 * offers the first that passes store_backup::check, and restore puts a given backup in the store's
 * place. restore copies the backup beside the store, moves the old files to a free name and only
 * then renames the copy. No state is kept between calls, so the caller carries the backup path and
 * the time from one to the next.
 */
#include "platform/real/store_recovery.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

#include "platform/real/backup_rotation.h"
#include "platform/real/store_backup.h"

namespace platform {

namespace {

// UTC keeps stamps in order when the local clock is set back; second 0 gives "19700101-000000".
std::string utc_stamp(std::int64_t unix_seconds) {
    const std::time_t t = static_cast<std::time_t>(unix_seconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

std::filesystem::path with_suffix(std::filesystem::path file, const std::string& suffix) {
    return file += suffix;
}

// A free name beginning with base; empty when a thousand are taken.
std::filesystem::path free_name(const std::filesystem::path& base) {
    std::error_code error;
    for (int n = 1; n < 1000; ++n) {
        // The bare base is tried first, then base.2, base.3 and so on, so two restores with the
        // same stamp get different names.
        const std::filesystem::path name = n == 1 ? base : with_suffix(base, "." + std::to_string(n));
        bool taken = false;
        // The companion names must be free too, because restore moves the store's -wal and -shm
        // files under this same base.
        for (const char* suffix : {"", "-wal", "-shm"})
            taken = taken || std::filesystem::exists(with_suffix(name, suffix), error);
        if (!taken) return name;
    }
    return {};
}

result copy_synced(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    // Overwriting lets a copy left behind by an interrupted restore be replaced instead of
    // blocking the next one.
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    if (error) return result::failure("cannot copy the backup " + from.string() + ": " + error.message());
    // fsync flushes the file whichever descriptor asks, so a read-only one is enough. Without the
    // flush, restore's rename could reach the disk before the contents do.
    const int fd = ::open(to.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!synced) return result::failure("cannot write " + to.string() + ": " + std::strerror(errno));
    return result::success();
}

}  // namespace

std::optional<store_recovery::offer> store_recovery::newest_sound(const std::filesystem::path& folder,
                                                                  std::vector<std::string>& refused) {
    for (const backup_rotation::listed& b : backup_rotation::in(folder)) {
        // refused is only appended to, so it can hold entries even when an offer is returned.
        if (result sound = store_backup::check(b.file); !sound) {
            refused.push_back(sound.error);
            continue;
        }
        return offer{b.file, b.unix_seconds};
    }
    return std::nullopt;
}

std::string store_recovery::caption(std::int64_t unix_seconds) {
    const std::time_t t = static_cast<std::time_t>(unix_seconds);
    std::tm local{};
    localtime_r(&t, &local);
    // A fixed table keeps the month in English under any locale; tm_mon counts from 0, so 11 is
    // December.
    static constexpr const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                                             "July",    "August",   "September", "October", "November", "December"};
    char clock[8] = {};
    std::strftime(clock, sizeof clock, "%H:%M", &local);
    return "Restore the game of " + std::to_string(local.tm_mday) + " " + months[local.tm_mon] + ", " + clock;
}

result store_recovery::restore(const std::filesystem::path& store_file, const std::filesystem::path& backup,
                               std::int64_t unix_seconds, std::filesystem::path& moved_to) {
    if (result sound = store_backup::check(backup); !sound) return sound;
    // Copied beside the store first: the damaged file moves only once a
    // whole copy is ready to take its place.
    const std::filesystem::path fresh = with_suffix(store_file, ".restoring");
    if (result copied = copy_synced(backup, fresh); !copied) {
        std::error_code ignored;
        std::filesystem::remove(fresh, ignored);
        return copied;
    }
    moved_to = free_name(with_suffix(store_file, ".damaged-" + utc_stamp(unix_seconds)));
    if (moved_to.empty()) return result::failure("no free name to move the damaged saved game aside");
    std::error_code error;
    // A -wal left behind could be taken by SQLite for the log of the restored file, so the
    // companions move along.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path from = with_suffix(store_file, suffix);
        if (!std::filesystem::exists(from, error)) continue;
        std::filesystem::rename(from, with_suffix(moved_to, suffix), error);
        if (error)
            return result::failure("cannot move the damaged saved game " + from.string() +
                                   " aside: " + error.message());
    }
    // Both names are in one folder, so the rename swaps the whole copy in at once.
    std::filesystem::rename(fresh, store_file, error);
    if (error)
        return result::failure("cannot put the backup in place of " + store_file.string() + ": " + error.message());
    return result::success();
}

}  // namespace platform
