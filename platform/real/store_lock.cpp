#include "platform/real/store_lock.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>

namespace platform {

namespace {

// Far beyond anything SQLite locks (its lock bytes sit at 1 GiB), so that
// this lock and SQLite's own never meet.
constexpr off_t lock_byte = off_t{0x4000} << 48;

// How long a game waits for another that is creating the same saved game.
constexpr auto creation_wait = std::chrono::seconds(3);

using identity = std::pair<dev_t, ino_t>;

// The store files this process holds, by identity.
struct held_files {
    std::mutex mutex;
    std::set<identity> files;

    held_files() {
        // A child made by fork holds none of them (it has none of our locks).
        pthread_atfork([] { instance().mutex.lock(); }, [] { instance().mutex.unlock(); },
                       [] {
                           instance().files.clear();
                           instance().mutex.unlock();
                       });
    }
    static held_files& instance() {
        static held_files* const held = new held_files;  // never destroyed: fork handlers refer to it
        return *held;
    }
};

struct fd_guard {
    int fd = -1;
    ~fd_guard() {
        if (fd >= 0) ::close(fd);
    }
    int release() { return std::exchange(fd, -1); }
};

std::string already_running(const std::filesystem::path& file) {
    return "Durnhollow is already running with the saved game " + file.string() +
           " (only one game may use it at a time)";
}

std::string cannot_lock(const std::filesystem::path& file, int error) {
    return "cannot lock the saved game " + file.string() + ": " + std::strerror(error);
}

// Non-blocking write lock on lock_byte; false with errno set when refused.
bool lock_file(int fd) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = lock_byte;
    lock.l_len = 1;
    while (fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        if (errno == EINTR) continue;
        // A kernel without open-file-description locks: flock has the same owner rules.
        if (errno == EINVAL) return flock(fd, LOCK_EX | LOCK_NB) == 0;
        return false;
    }
    return true;
}

// Holds the folder while a missing store is created in it.
bool lock_folder(int fd) {
    const auto give_up = std::chrono::steady_clock::now() + creation_wait;
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        if (std::chrono::steady_clock::now() >= give_up) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace

store_lock store_lock::take(const std::filesystem::path& file, const create_function& create, result& outcome) {
    outcome = result::success();
    held_files& held = held_files::instance();
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0) {
        const std::lock_guard guard(held.mutex);
        if (held.files.count({info.st_dev, info.st_ino}) != 0) {
            outcome = result::failure(already_running(file));
            return {};
        }
    }

    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    fd_guard folder_fd{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder_fd.fd < 0) {
        outcome =
            result::failure("cannot open the folder of the saved game " + file.string() + ": " + std::strerror(errno));
        return {};
    }
    if (!lock_folder(folder_fd.fd)) {
        outcome = result::failure(errno == EWOULDBLOCK ? "another game is still creating the saved game " +
                                                             file.string() + "; try again in a moment"
                                                       : cannot_lock(file, errno));
        return {};
    }
    if (::lstat(file.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            outcome = result::failure("cannot read the saved game " + file.string() + ": " + std::strerror(errno));
            return {};
        }
        if (outcome = create(); !outcome) return {};
    }
    if (::stat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        outcome = result::failure("cannot use the saved game " + file.string() +
                                  ": it is not a file; the file was left untouched");
        return {};
    }

    fd_guard opened{::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
    if (opened.fd < 0) {
        const int error = errno;
        outcome = result::failure(error == EACCES || error == EROFS || error == EPERM
                                      ? "cannot write the saved game " + file.string() + ": " + std::strerror(error)
                                      : "cannot read the saved game " + file.string() + ": " + std::strerror(error));
        return {};
    }
    if (::fstat(opened.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // Opening a folder read-write fails above; this is a device or a pipe.
        outcome = result::failure("cannot use the saved game " + file.string() +
                                  ": it is not a file; the file was left untouched");
        return {};
    }
    const identity id{info.st_dev, info.st_ino};
    {
        const std::lock_guard guard(held.mutex);
        if (held.files.count(id) != 0) {
            // It was made another path to a file we hold between the checks:
            // closing this descriptor would drop our own SQLite locks on it.
            (void)opened.release();
            outcome = result::failure(already_running(file));
            return {};
        }
        if (!lock_file(opened.fd)) {
            const int error = errno;
            outcome =
                result::failure(error == EAGAIN || error == EACCES || error == EWOULDBLOCK ? already_running(file)
                                                                                           : cannot_lock(file, error));
            return {};
        }
        held.files.insert(id);
    }
    // Reads and writes of the store go through SQLite; this one is for the lock and the header.
    fcntl(opened.fd, F_SETFL, fcntl(opened.fd, F_GETFL) & ~O_NONBLOCK);

    store_lock lock;
    lock.fd_ = opened.release();
    lock.device_ = id.first;
    lock.inode_ = id.second;
    return lock;
}

store_lock::~store_lock() {
    release();
}

store_lock::store_lock(store_lock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), device_(other.device_), inode_(other.inode_) {}

store_lock& store_lock::operator=(store_lock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        device_ = other.device_;
        inode_ = other.inode_;
    }
    return *this;
}

void store_lock::release() {
    if (fd_ < 0) return;
    held_files& held = held_files::instance();
    const std::lock_guard guard(held.mutex);
    ::close(fd_);  // the lock goes with the descriptor
    held.files.erase({device_, inode_});
    fd_ = -1;
}

}  // namespace platform
