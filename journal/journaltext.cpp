/*
 * Turns saved journal rows into events, and events into text. event_of() parses a row strictly;
 * event_line(), away_lines() and journal_lines() print events plainly for the driver;
 * journal_words words them for the player. Its texts come from fill(), which looks an id up in the
 * text table and replaces the `{name}` parts: text() takes them from an event's details as they
 * are, while sentence() first puts names in place of ids. Times are whole minutes, shifted by the
 * local offset only for the calendar day and the clock.
 */
#include "journal/journaltext.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "economy/researchtable.h"
#include "economy/upgradetable.h"
#include "forecast/forecasttext.h"
#include "journal/journaltexts.h"
#include "ui/tutorialtexts.h"

namespace durnhollow {

namespace {

// A space ends a pair and '=' splits it, so neither may stand inside a key or a value. The cast
// keeps bytes above 0x7F from counting as negative, and so as control characters.
bool sound_part(std::string_view part) {
    if (part.empty()) return false;
    for (const char c : part)
        if (c == ' ' || c == '=' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

// A number when it reads back letter for letter ("12", never "012" or
// "+12"), so that the row is saved and printed as it came; a name otherwise.
journal_detail_view detail_of(journal_key key, std::string_view value) {
    std::int64_t number = 0;
    const auto read = std::from_chars(value.data(), value.data() + value.size(), number);
    if (read.ec == std::errc() && read.ptr == value.data() + value.size()) {
        // The longest 64-bit number takes 20 characters with its sign, so to_chars always has
        // room.
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, number);
        if (std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)) == value) return {key, number};
    }
    return {key, lasting_name(value)};
}

}  // namespace

// Takes the details apart as `key=value` pairs with one space between: "a=1 b=x" gives "a=1", then
// "b=x". One bad pair refuses the whole row. Empty details are sound and give an event without
// any.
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
        // Split at the first '='; a second one stays in the value, where sound_part refuses it, as
        // in "a=b=c".
        const std::string_view key = pair.substr(0, equals);
        const std::string_view value = pair.substr(equals + 1);
        if (!sound_part(key) || !sound_part(value)) return std::nullopt;
        // More details than any event holds: not one the game wrote.
        const std::optional<journal_key> known = journal_key::named(key);
        if (!known || !event.details.push_back(detail_of(*known, value))) return std::nullopt;
        // A space at the very end leaves an empty pair: damaged too.
        if (space != std::string_view::npos && rest.empty()) return std::nullopt;
    }
    return event;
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
    // A loss brings its own minus from to_string; only a gain needs its sign added.
    for (const away_report::total& t : away->totals)
        out += "total: " + std::string(t.name) + " " + (t.change > 0 ? "+" : "") + std::to_string(t.change) + "\n";
    return out;
}

std::string journal_lines(std::span<const journal_event> events, std::size_t last) {
    std::string out;
    // Compared before subtracting, since the sizes are unsigned: 10 events with `last` 3 start at
    // index 7, 2 events start at 0.
    const std::size_t first = events.size() > last ? events.size() - last : 0;
    for (std::size_t i = first; i < events.size(); ++i) out += "event: " + event_line(events[i]) + "\n";
    return out;
}

namespace {

constexpr std::string_view english = "eng";

std::optional<std::string_view> table_text(std::string_view id, std::string_view lang) {
    for (const journaltext& t : journaltexts)
        if (t.id == id && t.lang == lang) return t.text;
    return std::nullopt;
}

// At most 18 characters after the sign, so the std::stoll in fill() cannot overflow. A longer run
// of digits is printed as it stands.
bool is_number(std::string_view v) {
    if (!v.empty() && v.front() == '-') v.remove_prefix(1);
    return !v.empty() && v.size() < 19 && std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Days since 1970-01-01 to the civil date (proleptic Gregorian).
void civil_of(std::int64_t days, int& year, unsigned& month, unsigned& day) {
    // Counts from 1 March of year 0, so that a leap day ends its year, in eras of 400 years or
    // 146097 days. Day 0 becomes 719468: era 4, day 135080 of it, year 369 of it, day 306 of that
    // year, which is month 10 from March, so 1 January. January and February belong to the next
    // civil year: 369 + 1600 + 1 = 1970.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = doy - (153 * mp + 2) / 5 + 1;
    month = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2 ? 1 : 0));
}

// Rounds down where plain division rounds towards zero: minute -1 lies in day -1, not in day 0.
// `b` must not be 0.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

}  // namespace

std::string grouped(std::int64_t number) {
    // The sign is taken off before grouping, or it would count as a digit and -591 would read "-
    // 591".
    const std::string digits = std::to_string(number < 0 ? -number : number);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A space goes in where the digits left are a multiple of three: in 1840 before the 8,
        // with three left.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return number < 0 ? "-" + out : out;
}

std::string calendar_day(std::int32_t minute, std::int64_t offset) {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    // The offset is added before the division, so the day turns at local midnight: minute 1439
    // with an offset of 60 is already 1970-01-02.
    civil_of(floor_div(static_cast<std::int64_t>(minute) + offset, 1440), year, month, day);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", year, month, day);
    return text;
}

// Keeps the language table's own view, not the argument's, so the caller's string may go away
// afterwards.
journal_words::journal_words(std::string_view lang) : lang_(english) {
    for (const std::string_view known : tutorial_languages)
        if (known == lang) lang_ = known;
}

// A text missing in the language is taken from English, and an id missing there too is returned
// itself. Values are added as they come and not searched for further `{name}` parts.
template <class Value>
std::string journal_words::fill(std::string_view id, const Value& value_of) const {
    std::optional<std::string_view> found = table_text(id, lang_);
    if (!found) found = table_text(id, english);
    if (!found) return std::string(id);
    std::string out;
    std::string_view rest = *found;
    while (!rest.empty()) {
        const std::size_t open = rest.find('{');
        const std::size_t close = open == std::string_view::npos ? open : rest.find('}', open);
        // No further complete part: what is left, even a lone '{', is copied unchanged.
        if (close == std::string_view::npos) {
            out += rest;
            break;
        }
        out += rest.substr(0, open);
        const std::string_view inside = rest.substr(open + 1, close - open - 1);
        const std::size_t bar = inside.find('|');
        const std::string value = value_of(inside.substr(0, bar));
        if (bar == std::string_view::npos) {
            out += is_number(value) ? grouped(std::stoll(value)) : value;
        } else {
            // The words that agree with the number: one|many.
            const std::string_view forms = inside.substr(bar + 1);
            // For "{n|guard|guards}" a value of "1" gives "guard" and any other "guards". The
            // number itself is not printed here. A single form serves every value.
            const std::size_t second = forms.find('|');
            out += value == "1" ? forms.substr(0, second)
                                : (second == std::string_view::npos ? forms : forms.substr(second + 1));
        }
        rest.remove_prefix(close + 1);
    }
    return out;
}

std::string journal_words::text(std::string_view id, const journal_event& detail) const {
    return fill(id, [&](std::string_view key) { return detail.detail(key); });
}

std::string journal_words::sentence(const journal_event& event) const {
    // The details as a sentence names them: directions and rings in words,
    // buildings, troops, technologies and decrees by their names.
    const auto named = [&](std::string_view key) -> std::string {
        std::string value = event.detail(key);
        if (key == "direction" || key == "ring" || key == "troops" || key == "decree") {
            const std::string id = std::string(key) + "." + value;
            // English decides whether the id exists, as fill() falls back to it; without a text
            // the raw value is shown.
            if (table_text(id, english)) return text(id);
        } else if (key == "building") {
            for (const upgrade_building& b : upgrade_buildings)
                if (b.action == value) return std::string(b.name);
        } else if (key == "technology") {
            if (const research_technology* t = find_research(value)) return std::string(t->name);
        }
        return value;
    };
    std::string id(name_of(event.kind));
    // These two kinds have a text for each way they can end, so the detail becomes part of the id.
    if (event.kind == journal_kind::ring) id += "." + event.detail("change");
    if (event.kind == journal_kind::reclaim) id += "." + event.detail("outcome");
    return fill(id, named);
}

std::string journal_words::span(std::int64_t minutes) const {
    minutes = std::max<std::int64_t>(minutes, 0);
    const std::int64_t days = minutes / 1440;
    const std::int64_t hours = minutes % 1440 / 60;
    const std::int64_t rest = minutes % 60;
    // One has a text of its own. The event only carries `n`: text() reads neither its minute nor
    // its kind.
    const auto unit = [&](std::int64_t n, std::string_view many, std::string_view one) {
        return n == 1 ? text(one) : text(many, {0, journal_kind::day, {{"n", n}}});
    };
    // The smaller unit is left out when it is 0, and minutes are dropped once there are days: 1505
    // minutes are 1 day 1 hour, 1440 just 1 day, 0 are 0 minutes.
    if (days > 0)
        return hours > 0 ? unit(days, "days", "day1") + " " + unit(hours, "hours", "hour1")
                         : unit(days, "days", "day1");
    if (hours > 0)
        return rest > 0 ? unit(hours, "hours", "hour1") + " " + unit(rest, "minutes", "minute1")
                        : unit(hours, "hours", "hour1");
    return unit(rest, "minutes", "minute1");
}

std::string journal_words::ago(std::int32_t minute, std::int32_t now) const {
    // Rounded down to one unit: 1439 minutes are 23 hours, 1440 are 1 day. An event later than
    // `now` reads as now.
    const std::int64_t past = static_cast<std::int64_t>(now) - minute;
    const auto n = [](std::int64_t v) { return journal_event{0, journal_kind::day, {{"n", v}}}; };
    if (past >= 1440) return text("ago.d", n(past / 1440));
    if (past >= 60) return text("ago.h", n(past / 60));
    if (past >= 1) return text("ago.min", n(past));
    return text("ago.now");
}

std::string journal_words::line(const journal_event& event, std::int32_t now, std::int64_t local_offset) const {
    return clock_words(event.minute, local_offset) + " · " + ago(event.minute, now) + " · " + sentence(event);
}

std::string journal_words::totals(const away_report& away) const {
    std::string out;
    for (const away_report::total& t : away.totals) {
        if (!out.empty()) out += " · ";
        out += text("total." + std::string(t.name)) + " " + (t.change > 0 ? "+" : "") + grouped(t.change);
    }
    return out;
}

}  // namespace durnhollow
