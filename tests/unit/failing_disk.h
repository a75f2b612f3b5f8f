#pragma once
#include <sqlite3.h>

#include <cerrno>

#include "tests/unit/forwarding_disk.h"

// A VFS over SQLite's own that fails one kind of call the way a full or a
// failing disk does, for as long as it is installed as the default.
class failing_disk : public forwarding_disk<failing_disk> {
public:
    enum class where { main_reads, shm_map, writes };

    failing_disk(where at, int code, int error) : forwarding_disk("failing-disk") {
        at_ = at;
        code_ = code;
        error_ = error;
    }

private:
    friend class forwarding_disk<failing_disk>;

    static inline where at_{};
    static inline int code_ = 0;
    static inline int error_ = 0;

    static int fail_at(where at) {
        if (at != at_) return SQLITE_OK;
        errno = error_;
        return code_;
    }
    static int before_read(bool main_file) { return main_file ? fail_at(where::main_reads) : SQLITE_OK; }
    static int before_write() { return fail_at(where::writes); }
    static int before_shm_map() { return fail_at(where::shm_map); }
    static int last_error() { return error_; }
};
