#pragma once
#include <sqlite3.h>

// A VFS over SQLite's own that passes every call through to it, for as long
// as it is installed as the default. A disk built on it (Disk derives from
// forwarding_disk<Disk>) steps in by declaring the hooks it needs, each
// called before the call it names with the file it is made on:
//   static int before_read(bool main_file);  // the main database file or another
//   static int before_write();
//   static int before_sync();
//   static int before_shm_map();
//   static int last_error();                 // the OS error SQLite reports, 0 for the real one
// A hook returns SQLITE_OK to let the call through, or the code it fails with;
// a disk whose hooks are private befriends forwarding_disk<Disk>.
template <class Disk>
class forwarding_disk {
public:
    forwarding_disk(const forwarding_disk&) = delete;
    forwarding_disk& operator=(const forwarding_disk&) = delete;

protected:
    explicit forwarding_disk(const char* name) {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = name;
        vfs_.szOsFile = static_cast<int>(sizeof(file)) + real_->szOsFile;
        vfs_.xOpen = &open;
        vfs_.xGetLastError = [](sqlite3_vfs*, int n, char* out) {
            if (const int error = Disk::last_error(); error != 0) return error;
            return real_->xGetLastError(real_, n, out);
        };
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~forwarding_disk() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }

    static int before_read(bool) { return SQLITE_OK; }
    static int before_write() { return SQLITE_OK; }
    static int before_sync() { return SQLITE_OK; }
    static int before_shm_map() { return SQLITE_OK; }
    static int last_error() { return 0; }

private:
    static inline sqlite3_vfs* real_ = nullptr;

    struct file {
        sqlite3_file base;
        bool main;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<file*>(f)->real(); }

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* out_flags) {
        auto* mine = reinterpret_cast<file*>(f);
        mine->main = (flags & SQLITE_OPEN_MAIN_DB) != 0;
        const int code = real_->xOpen(real_, name, mine->real(), flags, out_flags);
        mine->base.pMethods = mine->real()->pMethods != nullptr ? &methods : nullptr;
        return code;
    }

    static inline const sqlite3_io_methods methods = {
        3,
        [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); },
        [](sqlite3_file* f, void* data, int n, sqlite3_int64 at) {
            if (const int code = Disk::before_read(reinterpret_cast<file*>(f)->main); code != SQLITE_OK) return code;
            return real(f)->pMethods->xRead(real(f), data, n, at);
        },
        [](sqlite3_file* f, const void* data, int n, sqlite3_int64 at) {
            if (const int code = Disk::before_write(); code != SQLITE_OK) return code;
            return real(f)->pMethods->xWrite(real(f), data, n, at);
        },
        [](sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); },
        [](sqlite3_file* f, int flags) {
            if (const int code = Disk::before_sync(); code != SQLITE_OK) return code;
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
            if (const int code = Disk::before_shm_map(); code != SQLITE_OK) return code;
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
