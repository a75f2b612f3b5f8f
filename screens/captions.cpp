/*
 * Puts the numbers of the rule tables into the words the screens show, so that a changed rule
 * changes its text with it. The public functions keep no state and build each string from their
 * arguments, through a few shared helpers for numbers, days and hours. Where a text depends on a
 * rule that the tables don't have, a std::logic_error is thrown instead of showing a wrong number.
 */
#include "screens/captions.h"

#include <stdexcept>
#include <string_view>

namespace durnhollow::captions {

namespace {

constexpr std::int32_t minutes_a_day = 1440;
constexpr std::int32_t minutes_an_hour = 60;

std::string number(std::int32_t n) {
    return std::to_string(n);
}

// "a day", "3 days"
std::string days(std::int32_t minutes) {
    // Whole days only: 4320 minutes give "3 days", and 2000 give "a day".
    const std::int32_t n = minutes / minutes_a_day;
    return n == 1 ? std::string("a day") : number(n) + " days";
}

// Returns the bare number, cut to whole hours (90 minutes give "1"); the callers add the word.
std::string hours(std::int32_t minutes) {
    return number(minutes / minutes_an_hour);
}

// Looks the walking time up by the technology's name. A missing row throws, so the texts for the
// gas cylinders can't outlive their rule unnoticed.
std::int32_t walk_with(const research_numbers& n, std::string_view research) {
    for (const travel_row& row : n.faster_travel) {
        if (row.research.name() == research) return row.minutes;
    }
    throw std::logic_error("No walking time is shortened by \"" + std::string(research) + "\"");
}

// "1000 to 4999": the party sizes whose odds the field engineers better
// (rows compared from the top, so a row reaches up to the one above it).
std::string sizes_engineers_help(std::span<const reclaim_odds> rows) {
    // Traced with reclaim_table: the 5000 row is skipped, the 4000 row sets most to 5000 - 1 =
    // 4999, and the rows below it bring least down to 1000. The result is one span, so the helped
    // rows must lie next to each other.
    std::int32_t least = 0;
    std::int32_t most = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].engineers_help) continue;
        if (most == 0) {
            // The top row has no row above it to give an upper limit, so no range could be
            // written.
            if (i == 0) throw std::logic_error("The field engineers help parties of any size");
            most = rows[i - 1].least_scouts - 1;
        }
        // Overwritten by each helped row; as the sizes fall from row to row, the last one is the
        // smallest.
        least = rows[i].least_scouts;
    }
    if (most == 0) throw std::logic_error("The field engineers help no reclaim party");
    return number(least) + " to " + number(most);
}

}  // namespace

std::string prisms(std::int32_t amount) {
    return number(amount) + " prisms";
}

// The resource is named "prism" in the rules but shown in the plural; other names are shown as
// they are, as in "500 food".
std::string cost(std::int32_t amount, std::string_view resource) {
    return resource == "prism" ? prisms(amount) : number(amount) + " " + std::string(resource);
}

std::string shop_amount(const shop_item& item) {
    return number(item.amount) + " " + std::string(item.item);
}

std::string shop_price(const shop_item& item) {
    return prisms(item.price);
}

std::string advert_offer(std::int32_t reward) {
    return "Watch a herald's tale: " + prisms(reward);
}

std::string police_duty_order(std::int32_t minutes) {
    return "Send on duty for " + hours(minutes) + " hours";
}

std::string conscription_header(std::int32_t stability_cost) {
    return "Conscription: each level costs " + number(stability_cost) + " stability";
}

std::string conscription_level(const conscription_row& level) {
    return "Level " + number(level.level) + "\n+" + number(level.manpower);
}

// Democracy doesn't set stability, so its 0 in the table is never shown: it reads "Stability kept"
// and "Conscription to level 3", while Monarchy reads "Stability set to 70".
std::string ideology_words(const ideology_row& ideology) {
    const std::string stability =
        ideology.sets_stability ? "Stability set to " + number(ideology.stability) : std::string("Stability kept");
    return stability + "\nConscription to level " + number(ideology.conscription_cap);
}

// Only the titan count has words here. The achievements screen calls this just for cards without a
// description, so a new card left blank needs its stat added here or the screen's build throws.
std::string achievement_description(const achievement_rule& rule) {
    if (rule.stat.name() == "totaltitanskilled") return "Slay " + number(rule.threshold) + " titans in one game.";
    throw std::logic_error("No words for an achievement counting \"" + std::string(rule.stat.name()) + "\"");
}

std::string ageup_offer(std::int32_t price) {
    return "Advance to the second age for " + prisms(price) + ".\nThe forward base opens beyond the walls.";
}

std::string ageup_button(std::int32_t price) {
    return "Age up\n" + prisms(price);
}

// Requisition and reform name their cost twice because the stability they take is the amount that
// comes back later. Only the last two texts, which spend resources, end with the used_up note.
std::array<std::string, 5> decrees(const decree_numbers& n) {
    const std::string stock = " food, wood and steel";
    const std::string used_up = " (used up even when short)";
    return {
        "War requisition\nneeds " + number(n.requisition.at_least) + " stability: -" + number(n.requisition.cost) +
            " stability, +" + number(n.requisition_gain) + stock + "; the " + number(n.requisition.cost) +
            " come back after " + days(n.requisition_minutes),
        "Emergency levy\nneeds " + number(n.levy.at_least) + " stability: -" + number(n.levy.cost) + " stability, +" +
            number(n.levy_guards) + " stationary guards",
        "Great reform\nneeds " + number(n.reform.at_least) + " stability: -" + number(n.reform.cost) +
            " stability; after " + days(n.reform_minutes) + " +" + number(n.reform.cost) +
            " stability and a level for every building",
        "Wall repairs\n" + number(n.resources_needed) + stock + ": +" + number(n.repair_strength) +
            " to every wall, up to " + number(n.wall_cap) + used_up,
        "Research gamble\nwith " + number(n.resources_needed) + stock + " in store, a chance at a technology" + used_up,
    };
}

// Chosen by the technology's done key. Those whose effect is a number in the rules get a composed
// text, and the rest fall through to the description in their own table row.
std::string research_description(const research_technology& t, const research_numbers& n) {
    const std::string_view key = t.keys.done;
    if (key == "gascylinders") {
        return "Guards reach another wall in " + number(walk_with(n, key)) + " minutes instead of " +
               number(n.travel_on_foot);
    }
    if (key == "gascylinders2") return "Guards reach another wall in " + number(walk_with(n, key)) + " minutes";
    if (key == "trainingdevices") {
        // Both times are cut to whole hours, so a run that isn't a multiple of 60 minutes would
        // read shorter than it is.
        return "Troops train in " + hours(n.training_run_with_devices) + " hours instead of " + hours(n.training_run);
    }
    if (key == "executionerfromhell") {
        return "Kills the last " + number(n.executioner_reach) + " titans at once; kept through a restart";
    }
    if (key == "fieldengineers") {
        return "Wall reclaims with " + sizes_engineers_help(n.reclaim) + " scouts succeed more often";
    }
    if (key == "recruitmentcamp") {
        return number(n.recruits.amount) + " " + std::string(n.recruits.gives.name()) +
               " at the start of each day from day " + number(n.first_bonus_day);
    }
    return std::string(t.description);
}

}  // namespace durnhollow::captions
