#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/journalevent.h"
#include "journal/journal.h"
#include "platform/persistence.h"

namespace durnhollow {

// The details as saved and printed: `key=value` pairs separated by spaces.
std::string details_text(const journal_event& event);
// An event from its saved row; nullopt for an unknown kind or damaged details.
std::optional<journal_event> event_of(const platform::journal_row& row);
platform::journal_row row_of(const journal_event& event);
// `MINUTE KIND DETAILS`, as the driver prints it.
std::string event_line(const journal_event& event);
// The driver's account of the last away report: `away: MINUTES minutes`,
// then `event: ...` lines, then `total: KEY ±N`; `away: none` without one.
std::string away_lines(const std::optional<away_report>& away);
// The last `last` events, oldest first, as `event: ...` lines.
std::string journal_lines(const std::vector<journal_event>& events, std::size_t last);

}  // namespace durnhollow
