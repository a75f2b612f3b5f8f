/*
 * Puts scheduled items, projected stores and game minutes into words. due_line() and
 * forecast_lines() write the plain key=value account, while the captions look details up in the
 * game's tables and word them for the player, in a full and a short form. Times are counted in
 * minutes; the clock and date functions add the player's offset first and then split the sum into
 * calendar parts through civil().
 */
#include "forecast/forecasttext.h"

#include <array>
#include <chrono>
#include <cstdio>

#include "army/expeditionslots.h"
#include "army/trainingtable.h"
#include "economy/researchtable.h"
#include "economy/upgradetable.h"
#include "politics/decreetable.h"

namespace durnhollow {

std::string due_line(const due_item& item) {
    std::string line = std::to_string(item.minute) + " " + std::string(name_of(item.kind));
    for (const journal_detail& d : item.details) line += " " + d.key + "=" + d.value;
    return line;
}

std::string forecast_lines(const std::vector<due_item>& due, const std::vector<projected_stores>& stores) {
    std::string out;
    for (const due_item& item : due) out += "due: " + due_line(item) + "\n";
    for (const projected_stores& p : stores)
        out += "stores: " + std::to_string(p.hours) + " food=" + std::to_string(p.food) +
               " wood=" + std::to_string(p.wood) + " steel=" + std::to_string(p.steel) + "\n";
    return out;
}

namespace {

std::string capitalised(std::string_view text) {
    std::string out(text);
    // Only an ASCII small letter is raised; empty text and other first characters pass unchanged.
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

std::string counted(std::int64_t n, std::string_view unit) {
    // Only exactly 1 is singular, so zero reads "0 minutes".
    return std::to_string(n) + " " + std::string(unit) + (n == 1 ? "" : "s");
}

std::string upgrade_caption(const due_item& item) {
    const upgrade_building* b = find_upgrade_building(item.detail("building"));
    // A building the table does not list is shown by the detail's own text.
    const std::string name = b != nullptr ? std::string(b->name) : item.detail("building");
    return capitalised(name) + " reach level " + item.detail("level");
}

std::string decree_caption(const due_item& item) {
    const std::string flag = item.detail("decree");
    // The number shown is the row's place in the table counted from 1, so reordering the rows
    // renumbers the captions. Rows without a check are skipped but still counted.
    for (std::size_t i = 0; i < decree_table::stability_decrees.size(); ++i) {
        const decree_table::decree_check* check = decree_table::stability_decrees[i].check;
        if (check != nullptr && check->flag.name() == flag)
            return "Decree " + std::to_string(i + 1) + " gives its stability back";
    }
    return "The decree's boost ends";
}

std::string training_caption(const due_item& item) {
    for (const training_kind& kind : training_kinds)
        if (kind.action == item.detail("troops")) return item.detail("count") + " " + std::string(kind.trained);
    // Troops that match no row of the training table still get their count.
    return item.detail("count") + " troops trained";
}

std::string expedition_caption(const due_item& item) {
    // As with decrees, the number is the slot's place in its table plus one; a slot not found
    // there gets the caption without a number.
    for (std::size_t i = 0; i < expedition_slots.size(); ++i)
        if (expedition_slots[i].out.name() == item.detail("slot"))
            return "Expedition " + std::to_string(i + 1) + " comes home";
    return "An expedition comes home";
}

}  // namespace

std::string due_caption(const due_item& item) {
    switch (item.kind) {
        case due_kind::upgrade: return upgrade_caption(item);
        case due_kind::decree: return decree_caption(item);
        case due_kind::training: return training_caption(item);
        case due_kind::expedition: return expedition_caption(item);
        case due_kind::research: return std::string(research_name(item.detail("technology"))) + " researched";
        case due_kind::police: return item.detail("count") + " police back from the " + item.detail("direction");
        case due_kind::ideology: return "Democracy, unless an ideology is chosen";
        case due_kind::reclaim: return "The reclaim party comes back";
        case due_kind::day: return "Day " + item.detail("day") + " begins";
        case due_kind::guards: return item.detail("count") + " guards reach the " + item.detail("direction") + " wall";
        case due_kind::wave: return item.detail("titans") + " titans strike the " + item.detail("direction") + " wall";
    }
    // The switch has a case for each kind and no default, so this is reached only by a value
    // outside the enum.
    return {};
}

std::string short_caption(const due_item& item) {
    switch (item.kind) {
        case due_kind::upgrade: {
            const upgrade_building* b = find_upgrade_building(item.detail("building"));
            return capitalised(b != nullptr ? b->name : item.detail("building")) + " level " + item.detail("level");
        }
        case due_kind::decree: {
            // The eight characters kept are "Decree " and a single digit, so "Decree 3 gives its
            // stability back" becomes "Decree 3 returns". The wording in decree_caption() matters
            // here: its other caption starts with "The", fails the test and becomes "Boost ends".
            const std::string full = decree_caption(item);
            return full.starts_with("Decree") ? full.substr(0, 8) + " returns" : std::string("Boost ends");
        }
        case due_kind::training: return training_caption(item);
        case due_kind::expedition: return expedition_caption(item);
        case due_kind::research: return std::string(research_name(item.detail("technology")));
        case due_kind::police: return item.detail("count") + " police back";
        case due_kind::ideology: return "Democracy by default";
        case due_kind::reclaim: return "Reclaim party back";
        case due_kind::day: return "Day " + item.detail("day");
        case due_kind::guards: return item.detail("count") + " guards reach " + item.detail("direction");
        case due_kind::wave: return item.detail("titans") + " titans strike " + item.detail("direction");
    }
    return {};
}

std::string affordable_words(const projected_stores& p) {
    std::string names;
    // The separator goes before each name but the first, so upgrades and research run on as one
    // list.
    const auto add = [&](const std::string& name) { names += (names.empty() ? "" : ", ") + name; };
    for (const std::string_view action : p.upgrades) {
        const upgrade_building* b = find_upgrade_building(action);
        add(capitalised(b != nullptr ? b->name : action) + " upgrade");
    }
    for (const std::string_view key : p.research) add(std::string(research_name(key)));
    return names.empty() ? std::string("Nothing new affordable by then") : "Affordable by then: " + names;
}

std::string short_due_line(const due_item& item, std::int64_t now) {
    // At most two units are shown and a zero second unit is left out: 185 minutes give "3 h 5
    // min", 180 give "3 h", 1500 give "1 d 1 h". From a day up, odd minutes are dropped, so 1445
    // give "1 d".
    const std::int64_t left = item.minute - now;
    std::string when;
    if (left <= 0)
        when = "now";
    else if (left < 60)
        when = std::to_string(left) + " min";
    else if (left < 1440)
        when = std::to_string(left / 60) + " h" + (left % 60 != 0 ? " " + std::to_string(left % 60) + " min" : "");
    else
        when = std::to_string(left / 1440) + " d" +
               (left % 1440 / 60 != 0 ? " " + std::to_string(left % 1440 / 60) + " h" : "");
    return when + " \xC2\xB7 " + short_caption(item);
}

std::string duration_words(std::int64_t minutes) {
    // Zero and negative spans also take this branch; time_left_words() says "now" for those
    // instead of calling here.
    if (minutes < 60) return counted(minutes, "minute");
    if (minutes < 1440) {
        const std::string hours = counted(minutes / 60, "hour");
        return minutes % 60 == 0 ? hours : hours + " " + counted(minutes % 60, "minute");
    }
    const std::string days = counted(minutes / 1440, "day");
    // The operators run left to right: 1500 % 1440 is 60, and 60 / 60 is 1, giving "1 day 1 hour".
    // A remainder under an hour counts as none, so 1445 is "1 day".
    return minutes % 1440 / 60 == 0 ? days : days + " " + counted(minutes % 1440 / 60, "hour");
}

std::string time_left_words(std::int64_t minute, std::int64_t now) {
    return minute <= now ? std::string("now") : "in " + duration_words(minute - now);
}

namespace {

struct civil_minute {
    int year;
    unsigned day;
    unsigned month;  // 1 to 12
    int hour;
    int minute;
};

civil_minute civil(std::int64_t epoch_minute) {
    // Rounds down for minutes before the epoch: -1 gives day -1, and the next line then gives
    // 1439, which is 23:59 on 31 December 1969. Plain division would give day 0 and a negative
    // time of day.
    const std::int64_t days = epoch_minute >= 0 ? epoch_minute / 1440 : (epoch_minute - 1439) / 1440;
    const std::int64_t in_day = epoch_minute - days * 1440;
    // sys_days counts from 1 January 1970, the same start as the day number above.
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
    // The values follow the struct's field order, with the day before the month.
    return {static_cast<int>(date.year()), static_cast<unsigned>(date.day()), static_cast<unsigned>(date.month()),
            static_cast<int>(in_day / 60), static_cast<int>(in_day % 60)};
}

constexpr std::array<const char*, 12> month_names = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

}  // namespace

std::string clock_words(std::int64_t minute, std::int64_t offset_minutes) {
    const civil_minute c = civil(minute + offset_minutes);
    // Hours stay within 0 to 23 and minutes within 0 to 59, so the text takes five characters and
    // its terminator.
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", c.hour, c.minute);
    return text;
}

std::string day_and_clock_words(std::int64_t minute, std::int64_t offset_minutes, std::int64_t now) {
    const civil_minute c = civil(minute + offset_minutes);
    // Months count from 1 and the array from 0.
    std::string day = std::to_string(c.day) + " " + month_names[c.month - 1];
    // Both years are taken in local time. With an offset of 60, a `now` of 23:30 UTC on 31
    // December already counts as the new year, so a date in January is written without its year.
    if (c.year != civil(now + offset_minutes).year) day += " " + std::to_string(c.year);
    return day + " at " + clock_words(minute, offset_minutes);
}

}  // namespace durnhollow
