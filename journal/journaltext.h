#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/journalevent.h"
#include "journal/journal.h"
#include "platform/persistence.h"

namespace durnhollow {

// An event from its saved row; nullopt for an unknown kind or damaged details.
std::optional<journal_event> event_of(const platform::journal_row& row);
// `MINUTE KIND DETAILS`, as the driver prints it.
std::string event_line(const journal_event& event);
// The driver's account of the last away report: `away: MINUTES minutes`,
// then `event: ...` lines, then `total: KEY ±N`; `away: none` without one.
std::string away_lines(const std::optional<away_report>& away);
// The last `last` events, oldest first, as `event: ...` lines.
std::string journal_lines(std::span<const journal_event> events, std::size_t last);

// What the player reads, in one of the tutorial's languages (its code, as
// the store keeps it); any other code reads English.
class journal_words {
public:
    explicit journal_words(std::string_view lang);
    std::string_view lang() const { return lang_; }

    // The text `id` of the journal's table, `{name}` parts filled by `detail`
    // (numbers with their thousands apart: 1 840).
    std::string text(std::string_view id, const journal_event& detail = {}) const;
    // What the event says: "The north wall's guards slew 1 840 titans; 212 guards fell".
    std::string sentence(const journal_event& event) const;
    // "7 hours 12 minutes": the two largest units, days, hours and minutes.
    std::string span(std::int64_t minutes) const;
    // "4 h ago", from the event's minute to `now`.
    std::string ago(std::int32_t minute, std::int32_t now) const;
    // "03:12 · 4 h ago · The north wall's guards...", at the player's local time.
    std::string line(const journal_event& event, std::int32_t now, std::int64_t local_offset) const;
    // "food +6 600 · wood +6 000 · guards -591", the report's gains and losses.
    std::string totals(const away_report& away) const;

private:
    // The text `id` with each `{name}` part as `value_of(name)` gives it.
    template <class Value>
    std::string fill(std::string_view id, const Value& value_of) const;

    std::string_view lang_;
};

// The number with its thousands apart: "1 840", "-12 000".
std::string grouped(std::int64_t number);
// The local calendar day of a game minute, "2026-12-25"; days compare as their texts.
std::string calendar_day(std::int32_t minute, std::int64_t offset);

}  // namespace durnhollow
