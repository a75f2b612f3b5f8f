/*
 * Sorts SQLite result codes and system errnos into a few kinds of failure, and words each kind for
 * the player. Codes that don't settle the cause by themselves are decided by the errno that came
 * with them. The kind then picks the advice, while the underlying error text is kept in the
 * message.
 */
#include "platform/real/store_failure.h"

#include <sqlite3.h>

#include <cerrno>

namespace platform {

store_failure::kind store_failure::of_errno(int system_errno) {
    switch (system_errno) {
        case ENOSPC:
        // A used-up quota counts as a full disk, since freeing space cures both.
        case EDQUOT: return kind::disk_full;
        case EIO:
        case ENXIO:
        case ENODEV:
        case ESTALE:
        case EREMOTEIO:
        case EUCLEAN: return kind::disk_error;
        default: return kind::other;
    }
}

store_failure::kind store_failure::of_sqlite(int code, int system_errno) {
    // The low byte is the primary code: SQLITE_IOERR_SHMSIZE, 4874, becomes 10, SQLITE_IOERR.
    switch (code & 0xFF) {
        case SQLITE_FULL: return kind::disk_full;
        case SQLITE_IOERR:
            // SQLite says "I/O error" for a full disk too when it grows the
            // shared-memory file; the errno tells.
            return of_errno(system_errno) == kind::disk_full ? kind::disk_full : kind::disk_error;
        case SQLITE_NOTADB: return kind::not_a_store;
        case SQLITE_CORRUPT: return kind::damaged;
        // SQLite names no cause here, so the errno decides: ENOSPC gives disk_full, while EACCES
        // or 0 gives other.
        case SQLITE_CANTOPEN: return of_errno(system_errno);
        default: return kind::other;
    }
}

std::string store_failure::message(kind what, const std::filesystem::path& file, const std::string& doing,
                                   const std::string& detail) {
    const std::string head = "cannot " + doing + " the saved game " + file.string() + ": ";
    switch (what) {
        case kind::disk_full:
            return head + "the disk is full (" + detail +
                   "). The saved game was left as it was; free some disk space and start again.";
        case kind::disk_error:
            return head + "the disk reported an input/output error (" + detail +
                   "). This says nothing bad about the saved game itself: keep the file, check the disk and start "
                   "again.";
        case kind::not_a_store:
            return head + "it is not a Durnhollow saved game (" + detail + "); the file was left untouched";
        case kind::damaged: return head + "it is damaged (" + detail + "); the file was left untouched";
        case kind::other: break;
    }
    // Kind other gets the bare error text, with no advice.
    return head + detail;
}

// Swaps each line break or tab for one space, so the length stays the same: "a\r\nb" becomes "a",
// two spaces, "b". It works on its own copy of the text.
std::string store_failure::one_line(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return text;
}

}  // namespace platform
