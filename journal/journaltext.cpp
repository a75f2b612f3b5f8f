#include "journal/journaltext.h"

namespace durnhollow {

std::string details_text(const journal_event& event) {
    std::string out;
    for (const journal_detail& d : event.details) {
        if (!out.empty()) out += ' ';
        out += d.key;
        out += '=';
        out += d.value;
    }
    return out;
}

namespace {

bool sound_part(std::string_view part) {
    if (part.empty()) return false;
    for (const char c : part)
        if (c == ' ' || c == '=' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

}  // namespace

std::optional<journal_event> event_of(const platform::journal_row& row) {
    const std::optional<journal_kind> kind = journal_kind_named(row.kind);
    if (!kind) return std::nullopt;
    journal_event event{row.minute, *kind, {}};
    std::string_view rest = row.details;
    while (!rest.empty()) {
        const std::size_t space = rest.find(' ');
        const std::string_view pair = rest.substr(0, space);
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        const std::string_view key = pair.substr(0, equals);
        const std::string_view value = pair.substr(equals + 1);
        if (!sound_part(key) || !sound_part(value)) return std::nullopt;
        event.details.emplace_back(key, value);
        // A space at the very end leaves an empty pair: damaged too.
        if (space != std::string_view::npos && rest.empty()) return std::nullopt;
    }
    return event;
}

platform::journal_row row_of(const journal_event& event) {
    return {event.minute, std::string(name_of(event.kind)), details_text(event)};
}

std::string event_line(const journal_event& event) {
    std::string line = std::to_string(event.minute) + " " + std::string(name_of(event.kind));
    if (!event.details.empty()) line += " " + details_text(event);
    return line;
}

std::string away_lines(const std::optional<away_report>& away) {
    if (!away) return "away: none\n";
    std::string out = "away: " + std::to_string(away->minutes) + " minutes\n";
    for (const journal_event& e : away->events) out += "event: " + event_line(e) + "\n";
    for (const away_report::total& t : away->totals)
        out += "total: " + std::string(t.name) + " " + (t.change > 0 ? "+" : "") + std::to_string(t.change) + "\n";
    return out;
}

std::string journal_lines(const std::vector<journal_event>& events, std::size_t last) {
    std::string out;
    const std::size_t first = events.size() > last ? events.size() - last : 0;
    for (std::size_t i = first; i < events.size(); ++i) out += "event: " + event_line(events[i]) + "\n";
    return out;
}

}  // namespace durnhollow
