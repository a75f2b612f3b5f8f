/*
 * Turns stored entries, journal rows and whole change sets into the lines of a recording. The
 * local helpers build the lines that carry a key and a value and put entries in key order.
 * change_lines then joins the parts in one fixed order, so the order in which distinct keys were
 * written does not alter the text.
 */
#include "platform/replay/change_lines.h"

#include <algorithm>
#include <string>

namespace platform {

namespace {

// The value goes in after the key because record_line::value_at expects it to close the line:
// "gold" with 12 as a "write" gives "write gold i 12".
record_line keyed(std::string kind, const stored_entry& entry) {
    record_line line{std::move(kind), {entry.key}, {}};
    line.add_value(entry.value);
    return line;
}

// The pointers refer into `entries`, which must outlive the result.
std::vector<const stored_entry*> by_key(const std::vector<stored_entry>& entries) {
    std::vector<const stored_entry*> out;
    out.reserve(entries.size());
    for (const stored_entry& e : entries) out.push_back(&e);
    // The same key twice keeps its order: the later write is the one that stays.
    std::stable_sort(out.begin(), out.end(), [](const auto* a, const auto* b) { return a->key < b->key; });
    return out;
}

}  // namespace

record_line entry_line(const stored_entry& entry) {
    return keyed("entry", entry);
}

record_line row_line(const journal_row& row) {
    return {"row", {std::to_string(row.minute), row.kind}, row.details};
}

std::vector<record_line> change_lines(const change_set& changes) {
    std::vector<record_line> out;
    if (changes.clear_all) out.push_back({"clear", {}, {}});
    for (const stored_entry* e : by_key(changes.writes)) out.push_back(keyed("write", *e));
    std::vector<std::string> deletes = changes.deletes;
    std::sort(deletes.begin(), deletes.end());
    for (const std::string& key : deletes) out.push_back({"delete", {key}, {}});
    for (const stored_entry* e : by_key(changes.own_writes)) out.push_back(keyed("own", *e));
    // Rows stay in the order they were appended, unlike the keyed lines.
    for (const journal_row& row : changes.journal_appends) {
        out.push_back({"journal", {std::to_string(row.minute), row.kind}, row.details});
    }
    if (changes.journal_drop_before) out.push_back({"cut", {std::to_string(*changes.journal_drop_before)}, {}});
    return out;
}

}  // namespace platform
