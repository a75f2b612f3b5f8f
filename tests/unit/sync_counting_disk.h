#pragma once
#include <sqlite3.h>

// A VFS over SQLite's own that counts the syncs asked of any file (a sync of
// a new write-ahead log syncs its folder too), for as long as it is installed
// as the default.
class sync_counting_disk {
public:
    sync_counting_disk() {
        syncs_ = 0;
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "sync-counting-disk";
        vfs_.szOsFile = static_cast<int>(sizeof(file)) + real_->szOsFile;
        vfs_.xOpen = &open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~sync_counting_disk() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    sync_counting_disk(const sync_counting_disk&) = delete;
    sync_counting_disk& operator=(const sync_counting_disk&) = delete;

    static int syncs() { return syncs_; }

private:
    static inline int syncs_ = 0;
    static inline sqlite3_vfs* real_ = nullptr;

    struct file {
        sqlite3_file base;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<file*>(f)->real(); }

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* out_flags) {
        auto* mine = reinterpret_cast<file*>(f);
        const int code = real_->xOpen(real_, name, mine->real(), flags, out_flags);
        mine->base.pMethods = mine->real()->pMethods != nullptr ? &methods : nullptr;
        return code;
    }

    static inline const sqlite3_io_methods methods = {
        3,
        [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); },
        [](sqlite3_file* f, void* data, int n, sqlite3_int64 at) {
            return real(f)->pMethods->xRead(real(f), data, n, at);
        },
        [](sqlite3_file* f, const void* data, int n, sqlite3_int64 at) {
            return real(f)->pMethods->xWrite(real(f), data, n, at);
        },
        [](sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); },
        [](sqlite3_file* f, int flags) {
            ++syncs_;
            return real(f)->pMethods->xSync(real(f), flags);
        },
        [](sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); },
        [](sqlite3_file* f, int lock) { return real(f)->pMethods->xLock(real(f), lock); },
        [](sqlite3_file* f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); },
        [](sqlite3_file* f, int* held) { return real(f)->pMethods->xCheckReservedLock(real(f), held); },
        [](sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); },
        [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); },
        [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
        [](sqlite3_file* f, int region, int size, int extend, void volatile** at) {
            return real(f)->pMethods->xShmMap(real(f), region, size, extend, at);
        },
        [](sqlite3_file* f, int offset, int n, int flags) {
            return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
        },
        [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); },
        [](sqlite3_file* f, int remove) { return real(f)->pMethods->xShmUnmap(real(f), remove); },
        [](sqlite3_file* f, sqlite3_int64 at, int n, void** p) { return real(f)->pMethods->xFetch(real(f), at, n, p); },
        [](sqlite3_file* f, sqlite3_int64 at, void* p) { return real(f)->pMethods->xUnfetch(real(f), at, p); },
    };

    sqlite3_vfs vfs_{};
};
