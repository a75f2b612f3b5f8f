#pragma once
#include <sqlite3.h>

#include "tests/unit/forwarding_disk.h"

// A VFS over SQLite's own that counts the syncs asked of any file (a sync of
// a new write-ahead log syncs its folder too), for as long as it is installed
// as the default.
class sync_counting_disk : public forwarding_disk<sync_counting_disk> {
public:
    sync_counting_disk() : forwarding_disk("sync-counting-disk") { syncs_ = 0; }

    static int syncs() { return syncs_; }

private:
    friend class forwarding_disk<sync_counting_disk>;

    static inline int syncs_ = 0;

    static int before_sync() {
        ++syncs_;
        return SQLITE_OK;
    }
};
