#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "economy/technologies.h"
#include "state/keyschema.h"
#include "state/statestore.h"

namespace durnhollow {

// One condition of a research: a flag that must read 1 (at_least 0), or a
// count that must be at least at_least. `shown` is what the screen says is
// missing; empty for a technology, which is shown by its name.
struct research_need {
    std::string_view key;
    std::int32_t at_least = 0;
    std::string_view shown = {};
};

// One resource paid when a research starts.
struct research_cost {
    std::string_view resource;
    std::int32_t amount = 0;
};

// One technology: its keys, what it needs, what it costs, how long it runs,
// the text of its notification, and the captions of its card.
struct research_technology {
    technology_keys keys;
    std::array<research_need, 3> needs{};  // unused entries have no key
    std::array<research_cost, 2> costs{};
    std::int32_t minutes = 0;
    std::string_view text;  // the notification
    std::string_view name;  // the card's title
    // What it does, in one line; empty where that names a number of the
    // rules, which the screen's caption takes from the rules' own table.
    std::string_view description;
};

namespace detail {

consteval std::string_view checked_key(std::string_view name) {
    if (key_index_at_compile_time(name) < 0) throw "not a key of the game: add it to the key table";
    return name;
}

// The three keys of technology `k`, from the technologies the key table
// names, each checked by the compiler like any other literal key.
consteval technology_keys keys_of(std::string_view k) {
    for (const technology_keys& t : technologies) {
        if (t.done != k) continue;
        checked_key(t.done);
        checked_key(t.started);
        checked_key(t.minute);
        return t;
    }
    throw "a technology needs its three keys";
}

consteval research_need done(std::string_view technology) {
    return {checked_key(technology), 0, {}};
}
consteval research_need at_least(std::string_view key, std::int32_t n, std::string_view shown) {
    return {checked_key(key), n, shown};
}
consteval research_need found(std::string_view flag, std::string_view shown) {
    return {checked_key(flag), 0, shown};
}
consteval research_cost pay(std::int32_t amount, std::string_view resource) {
    return {checked_key(resource), amount};
}

}  // namespace detail

// The 25 technologies, in the order in which the handler looks them up.
inline constexpr auto research_table = [] {
    using detail::at_least;
    using detail::done;
    using detail::found;
    using detail::keys_of;
    using detail::pay;
    constexpr research_need ten_expeditions = at_least("expedition", 10, "10 expeditions sent");
    return std::to_array<research_technology>({
        {keys_of("gascylinders"), {}, {pay(10000, "steel")}, 720, "Compressed Gas Cylinders", "Gas Cylinders", {}},
        {keys_of("ultrahardsteel"),
         {},
         {pay(8000, "steel"), pay(5000, "wood")},
         720,
         "Ultrahard steel",
         "Ultrahard Steel",
         "Guards' blades sometimes kill one titan more"},
        {keys_of("supportequipment"),
         {},
         {pay(5000, "food"), pay(5000, "wood")},
         720,
         "Support Equipment",
         "Support Equipment",
         "Harnesses and belts that better gear is built on"},
        {keys_of("vme"),
         {done("gascylinders"), done("ultrahardsteel"), done("supportequipment")},
         {pay(20000, "steel"), pay(15000, "wood")},
         1440,
         "Vertical Maneuvering Equipment",
         "Vertical Maneuvering Equipment",
         "Guards fly at the titans: another chance of one more kill"},
        {keys_of("cavalry"),
         {at_least("expedition", 3, "3 expeditions sent")},
         {pay(10000, "food")},
         720,
         "Cavalry Horses",
         "Cavalry Horses",
         "Horses for the scouts; the formations need them"},
        {keys_of("form1"),
         {ten_expeditions, done("cavalry")},
         {pay(50000, "food")},
         1440,
         "Titan Hunting Formation researched!",
         "Titan Hunting Formation",
         "Scouts who find titans attack them; closes the other formations"},
        {keys_of("form2"),
         {ten_expeditions, done("cavalry")},
         {pay(50000, "food")},
         1440,
         "Long Distance Formation researched!",
         "Long Distance Formation",
         "Scouts ride far and wide; closes the other formations"},
        {keys_of("form3"),
         {ten_expeditions, done("cavalry")},
         {pay(50000, "food")},
         1440,
         "Stealth Formations researched",
         "Stealth Formation",
         "Scouts move unseen; closes the other formations"},
        {keys_of("gunpowderresearched"),
         {found("gunpowder", "Gunpowder brought home by scouts")},
         {pay(5000, "wood")},
         720,
         "Gunpowder researched",
         "Gunpowder",
         "Learn to use the powder the scouts found; firearms need it"},
        {keys_of("flaregun"),
         {done("gunpowderresearched")},
         {pay(10000, "steel"), pay(10000, "wood")},
         1440,
         "Signal Flare Guns",
         "Signal Flare Guns",
         "Flares guide the guards: a chance of one more kill"},
        {keys_of("firearms"),
         {done("gunpowderresearched")},
         {pay(20000, "steel"), pay(20000, "wood")},
         1440,
         "Firearms researched!",
         "Firearms",
         "Rifles for the garrison; artillery needs them"},
        {keys_of("wallmountedartillery"),
         {done("gunpowderresearched"), done("flaregun"), done("firearms")},
         {pay(30000, "steel"), pay(30000, "wood")},
         1440,
         "Wall Mounted Artillery",
         "Wall Mounted Artillery",
         "Cannons on the walls: a good chance of one more kill"},
        {keys_of("scoutingtowers"),
         {},
         {pay(20000, "wood")},
         720,
         "Scouting Towers",
         "Scouting Towers",
         "Watchtowers on the walls; wall hardening needs them"},
        {keys_of("wallhardening"),
         {done("scoutingtowers")},
         {pay(20000, "steel")},
         1440,
         "Wall hardening researched!",
         "Wall Hardening",
         "Stone and steel bands on the walls"},
        {keys_of("portablemedkits"),
         {},
         {pay(10000, "steel")},
         720,
         "Portable Medkits",
         "Portable Medkits",
         "Field kits for the wounded; detection squads need them"},
        {keys_of("capturesquads"),
         {},
         {pay(200, "prism")},
         720,
         "Capture Squads researched!",
         "Capture Squads",
         "A chance of two more kills; kept through a restart"},
        {keys_of("executionerfromhell"),
         {done("capturesquads")},
         {pay(300, "prism")},
         1440,
         "Executioner from hell researched!",
         "Executioner from Hell",
         {}},
        {keys_of("deathsquads"),
         {done("executionerfromhell")},
         {pay(300, "prism")},
         1440,
         "Death squards researched!",
         "Death Squads",
         "The most feared of the guard; kept through a restart"},
        {keys_of("gascylinders2"),
         {done("gascylinders")},
         {pay(20000, "steel")},
         1440,
         "Improved Gas Cylinders",
         "Improved Gas Cylinders",
         {}},
        {keys_of("handle"),
         {done("supportequipment")},
         {pay(5000, "steel"), pay(5000, "wood")},
         1440,
         "Improved Handles",
         "Improved Handles",
         "Better grips for the blades"},
        {keys_of("detectionsquads"),
         {done("portablemedkits")},
         {pay(20000, "food")},
         1440,
         "Detection squads researched!",
         "Detection Squads",
         "Trackers in the field; field engineers need them"},
        {keys_of("fieldengineers"),
         {done("detectionsquads")},
         {pay(30000, "food")},
         1440,
         "Field Engineers researched!",
         "Field Engineers",
         {}},
        {keys_of("raincoat"),
         {},
         {pay(5000, "food"), pay(5000, "wood")},
         720,
         "Rain coats researched!",
         "Rain Coats",
         "Dry scouts in any weather"},
        {keys_of("recruitmentcamp"),
         {},
         {pay(20000, "steel"), pay(20000, "wood")},
         1440,
         "Recruitment camps",
         "Recruitment Camps",
         {}},
        {keys_of("trainingdevices"),
         {done("recruitmentcamp")},
         {pay(20000, "wood")},
         720,
         "Training Devices",
         "Training Devices",
         {}},
    });
}();

// The technology whose key is `key`; null for any other text.
inline const research_technology* find_research(std::string_view key) {
    for (const research_technology& t : research_table) {
        if (t.keys.done == key) return &t;
    }
    return nullptr;
}

// Whether the need is met by `v`, what its key reads.
inline bool research_need_met_by(std::int32_t v, const research_need& need) {
    return need.at_least == 0 ? v == 1 : v >= need.at_least;
}

inline bool research_need_met(const statestore& s, const research_need& need) {
    return research_need_met_by(s.getInt(need.key), need);
}

// The three formations are one choice: once one is done the others close.
inline bool research_is_formation(std::string_view key) {
    return key == "form1" || key == "form2" || key == "form3";
}

// The card title of technology `key`; the key itself if there is none.
inline std::string_view research_name(std::string_view key) {
    const research_technology* t = find_research(key);
    return t != nullptr ? t->name : key;
}

}  // namespace durnhollow
