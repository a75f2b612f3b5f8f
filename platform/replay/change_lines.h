#pragma once
#include <vector>

#include "platform/persistence.h"
#include "platform/replay/record_line.h"

namespace platform {

// A commit's changes as a recording holds them: the delete-all first, then
// the writes and deletes by key, the own entries, the journal's rows and
// cut. The notifications are what the game says, not what it keeps: left out.
std::vector<record_line> change_lines(const change_set& changes);

// The lines a store's read gives, one an entry or row.
record_line entry_line(const stored_entry& entry);
record_line row_line(const journal_row& row);

}  // namespace platform
