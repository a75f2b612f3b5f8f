/*
 * Passes reads and commits to the inner store and writes them down as blocks: an opening line, the
 * entries, rows or changes, and a closing line with the outcome. The inner call runs first, so its
 * result is known before the block is written.
 */
#include "platform/replay/recording_persistence.h"

#include "platform/replay/change_lines.h"

namespace platform {

void recording_persistence::write_outcome(const result& r, const char* ok, const char* failed) {
    if (r) {
        out_.write({ok, {}, {}});
    } else {
        out_.write({failed, {}, r.error});
    }
}

result recording_persistence::load(std::vector<stored_entry>& out) {
    const result r = inner_.load(out);
    out_.write({"load", {"keys"}, {}});
    // A failed read lists no entries: the block is "load keys" followed by "failed" with the
    // error.
    if (r) {
        for (const stored_entry& e : out) out_.write(entry_line(e));
    }
    write_outcome(r, "loaded", "failed");
    return r;
}

result recording_persistence::load_own(std::vector<stored_entry>& out) {
    const result r = inner_.load_own(out);
    out_.write({"load", {"own"}, {}});
    if (r) {
        for (const stored_entry& e : out) out_.write(entry_line(e));
    }
    write_outcome(r, "loaded", "failed");
    return r;
}

result recording_persistence::load_journal(std::vector<journal_row>& out) {
    const result r = inner_.load_journal(out);
    out_.write({"load", {"journal"}, {}});
    if (r) {
        for (const journal_row& row : out) out_.write(row_line(row));
    }
    write_outcome(r, "loaded", "failed");
    return r;
}

result recording_persistence::commit(const change_set& changes) {
    const result r = inner_.commit(changes);
    out_.write({"commit", {}, {}});
    // The changes are listed even when the commit failed; the closing "unsaved" line tells that
    // they were not confirmed.
    for (const record_line& line : change_lines(changes)) out_.write(line);
    write_outcome(r, "saved", "unsaved");
    return r;
}

}  // namespace platform
