#pragma once
#include <sys/types.h>

#include <filesystem>
#include <functional>

#include "platform/result.h"

namespace platform {

// The one-game lock of a saved game. It is held on the store file itself (an
// open-file-description lock on a byte SQLite never uses), so every path to
// the same file on disk — hard links, symbolic links, other mounts of the
// folder — meets the same lock. The descriptor stays open for the life of the
// lock: closing any descriptor of a file drops all of this process's POSIX
// locks on it, SQLite's among them, so a file this process already holds is
// recognised by its identity and never opened twice.
class store_lock {
public:
    using create_function = std::function<result()>;

    store_lock() = default;
    // Locks file. When it is missing, create runs first while the folder is
    // held, so that two games starting together never both create it.
    static store_lock take(const std::filesystem::path& file, const create_function& create, result& outcome);

    ~store_lock();
    store_lock(store_lock&& other) noexcept;
    store_lock& operator=(store_lock&& other) noexcept;
    store_lock(const store_lock&) = delete;
    store_lock& operator=(const store_lock&) = delete;

    bool held() const { return fd_ >= 0; }
    // An open read-write descriptor of the locked file.
    int fd() const { return fd_; }

private:
    void release();

    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

}  // namespace platform
