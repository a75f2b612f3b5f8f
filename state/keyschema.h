/*
 * Describes the game's stored state as data: a table built by the compiler gives each key its
 * name, its kind and what a new game writes into it. Literal rows and rows repeated per direction
 * are joined into key_table in one fixed order. set_up_new_game walks the rows through key_schema,
 * find_key looks a name up at run time by a hash index made from the same table, and
 * key_index_at_compile_time scans it for the compiler. Adding a row is enough for all three to
 * know a key; its place decides when the set-up writes it.
 */
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/caps.h"
#include "core/directions.h"
#include "core/rings.h"

namespace durnhollow {

// How a key's value is held. The set-up tells only text from the rest: text goes through
// setString, while integer and flag both go through setInt, so a flag starts as the number of its
// row (preparetitans as 1, gunpowder as 0).
enum class key_kind { integer, flag, text };

// What the new-game set-up writes into a key.
enum class new_game_value {
    // The set-up passes over such a row, so its number and text have no effect there. The row is
    // still needed: find_key knows the name and its kind only through it.
    absent,            // not written
    // The row's kind picks the field: text for a text key, number for an integer or a flag. In the
    // row of "wall" the 0 is therefore never written; it only fills the place before
    // outermost_ring.
    fixed,             // the fixed integer or text of the row
    // Each such row makes a draw of its own, and nothing compares the results: the crate and the
    // outpost may lie in the same direction. The value is a string, so the row must be of kind
    // text.
    random_direction,  // "North", "East", "South" or "West", one draw from 1 to 4
    // The bounds keep the number at five digits. The set-up draws it itself with 10010 and 99997
    // as its limits and does not look at the row's number, which stays 0.
    random_referral,   // 10010 <= n < 99998
    // All the rows of this kind share one drawn order, so the ten days get the ten events with
    // none repeated: each line of event_orders holds 1 to 10 once.
    event_order,       // entry k of the event order drawn at new game (k = slot)
};

// One row of the table. The rows are written by position, so the order of the fields is part of
// the format: a new field belongs at the end with a default, or the values of the existing rows
// would shift into the wrong fields.
struct key_info {
    // Only a view, so the characters must live as long as the table: they are literals, or the
    // names spelt per direction in detail. The rows handed to rows_per_direction leave it empty
    // until a direction's name is put in.
    std::string_view name;
    // Must agree with setup: a random direction is written as a string, a referral or an event as
    // an integer, whatever stands here. The set-up consults the kind for fixed values alone.
    key_kind kind;
    // Selects the branch of set_up_new_game that handles the row. Rows that draw at random do so
    // in table order, so moving one changes which draw it receives from the same random source.
    new_game_value setup;
    // For an event order the slot counts from 1 to 10 and the set-up subtracts one to index the
    // order: eventday1 reads entry 0, eventday10 entry 9. A slot of 0 or 11 would read outside the
    // array.
    std::int32_t number = 0;     // fixed integer, or the day slot of an event order
    // Read by the set-up only when the kind is text and the value is fixed; it makes a std::string
    // of its own from the view for each write. Rows that need kept but no text put {} here to
    // reach the last field.
    std::string_view text = {};  // fixed text
    // The set-up does not look at this field. All the rows that set it are absent from the set-up;
    // one with a fixed value would be overwritten whenever set_up_new_game ran, kept or not. The
    // mark goes by row: capturesquads has it, capturesquadsresearch does not.
    bool kept = false;           // survives a game-over restart and a manual reset
};

// The starting text of expedition1report, expedition2report and expedition3report. It stands ahead
// of the table because their rows use it. A change here reaches new games only: the set-up writes
// the text itself into the store, not a reference to this constant.
inline constexpr std::string_view nothing_to_report = "Nothing to report, try sending an expedition with your scouts";

namespace detail {

// The keys kept once per direction, spelt from the directions' table.
inline constexpr auto walls_names = spell_per_direction("wall");
// These arrays stay at namespace scope because the rows of key_table view their text for as long
// as the program runs. The plain "stationaryguard" is a separate key with a literal row of its
// own, starting at 0 where the per-direction ones start at 250.
inline constexpr auto guards_names = spell_per_direction("stationaryguard");
// Names the rows that start at 0; the plain count, "militarypolice", starts at 1000 in a literal
// row.
inline constexpr auto police_names = spell_per_direction("police");
// The first part is empty, so nothing stands ahead of the direction in these names. They make text
// keys, not flags or counts.
inline constexpr auto moves_names = spell_per_direction("", "move");
// The rows made from these are text, though the other keys ending in "time" are integers: code
// handling keys must go by the kind in the row, not by the ending of the name.
inline constexpr auto move_arrivals_names = spell_per_direction("", "movetime");
// Used far down the table, among the rows the set-up does not write, while the police_names rows
// stand among those it does. The two sets are therefore not neighbours, and an index into one
// can't be turned into the other by adding four.
inline constexpr auto police_returns_names = spell_per_direction("police", "return");

// `row` once per direction, each named from `names`.
constexpr std::array<key_info, directions.size()> rows_per_direction(
    const std::array<direction_text, directions.size()>& names, key_info row) {
    // As long as the directions' table, like `names`, so one index serves both and a further
    // direction would add a row to each group without a change here.
    std::array<key_info, directions.size()> rows{};
    // With four directions, the template for walls gives four rows that all start at wall_cap and
    // differ in nothing but the name.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The whole template is copied first and the name set after it; the other way round the
        // template's empty name would wipe out the real one.
        rows[i] = row;
        // No characters are copied: `names` must outlive the finished table, which is why the
        // callers pass the constants above and not a temporary.
        rows[i].name = names[i].view();
    }
    // The rows leave in the order of `names`, and that is the order in which the set-up writes
    // them.
    return rows;
}

// The arrays one after the other, as one.
template <std::size_t... n>
constexpr auto joined(const std::array<key_info, n>&... parts) {
    // The fold adds up the lengths of the parts at compile time, so no total has to be kept by
    // hand: the first part has 11 rows and the walls 4, which makes 15 before the third part. It
    // needs at least one part, as a sum over none does not compile.
    std::array<key_info, (n + ...)> rows{};
    // Runs on across the parts and is not reset between them: "food" lands at 0, "wall" at 10, the
    // first direction's wall at 11 and "preparetitans" at 15.
    std::size_t at = 0;
    // Arrays of different lengths are different types and can't share a braced list; as spans they
    // are all one type. The spans point into the arguments, which live until the call is over, and
    // the list keeps the order in which the parts were passed.
    for (const auto& part : {std::span<const key_info>(parts)...}) {
        // Copies a row and moves on by one. The length was summed from these same parts, so `at`
        // ends exactly at the size of the result, with no row left unfilled.
        for (const key_info& k : part) rows[at++] = k;
    }
    // Returned by value to become key_table. The copied rows still view the same name and text
    // characters, so the parts themselves may go.
    return rows;
}

}  // namespace detail

// Every key of the game, and the only list of them: everything else that
// names keys (the technologies, the checks of the store) is derived from it.
// Rows the set-up writes come first, in the order the set-up writes them; the
// rest follow by topic.
inline constexpr auto key_table = detail::joined(
    std::to_array<key_info>({
        {"food", key_kind::integer, new_game_value::fixed, 5000},
        {"wood", key_kind::integer, new_game_value::fixed, 5000},
        {"steel", key_kind::integer, new_game_value::fixed, 5000},
        {"population", key_kind::integer, new_game_value::fixed, 100000},
        {"manpower", key_kind::integer, new_game_value::fixed, 1000},
        {"stability", key_kind::integer, new_game_value::fixed, stability_cap},
        {"day", key_kind::integer, new_game_value::fixed, 1},
        {"foodfarms", key_kind::integer, new_game_value::fixed, 1},
        {"timbercamps", key_kind::integer, new_game_value::fixed, 1},
        {"steelfoundries", key_kind::integer, new_game_value::fixed, 1},
        {"wall", key_kind::text, new_game_value::fixed, 0, outermost_ring},
    }),
    detail::rows_per_direction(detail::walls_names, {{}, key_kind::integer, new_game_value::fixed, wall_cap}),
    std::to_array<key_info>({
        {"preparetitans", key_kind::flag, new_game_value::fixed, 1},
        {"militarypolice", key_kind::integer, new_game_value::fixed, 1000},
        {"scoutinglegion", key_kind::integer, new_game_value::fixed, 100},
        {"stationaryguard", key_kind::integer, new_game_value::fixed, 0},
    }),
    detail::rows_per_direction(detail::guards_names, {{}, key_kind::integer, new_game_value::fixed, 250}),
    detail::rows_per_direction(detail::police_names, {{}, key_kind::integer, new_game_value::fixed, 0}),
    detail::rows_per_direction(detail::moves_names, {{}, key_kind::text, new_game_value::fixed, 0, ""}),
    detail::rows_per_direction(detail::move_arrivals_names, {{}, key_kind::text, new_game_value::fixed, 0, ""}),
    std::to_array<key_info>({
        {"expedition", key_kind::integer, new_game_value::fixed, 0},
        {"gunpowder", key_kind::flag, new_game_value::fixed, 0},
        {"scoutcratelocation", key_kind::text, new_game_value::random_direction, 0},
        {"outpostlocation", key_kind::text, new_game_value::random_direction, 0},
        {"scoutcrate", key_kind::integer, new_game_value::fixed, 0},
        {"scoutoutpost", key_kind::integer, new_game_value::fixed, 0},
        {"expedition1", key_kind::flag, new_game_value::fixed, 0},
        {"expedition2", key_kind::flag, new_game_value::fixed, 0},
        {"expedition3", key_kind::flag, new_game_value::fixed, 0},
        {"expedition1returntime", key_kind::integer, new_game_value::fixed, 0},
        {"expedition2returntime", key_kind::integer, new_game_value::fixed, 0},
        {"expedition3returntime", key_kind::integer, new_game_value::fixed, 0},
        {"gascylinders", key_kind::flag, new_game_value::fixed, 0},
        {"ultrahardsteel", key_kind::flag, new_game_value::fixed, 0},
        {"vme", key_kind::flag, new_game_value::fixed, 0},
        {"cavalry", key_kind::flag, new_game_value::fixed, 0},
        {"flaregun", key_kind::flag, new_game_value::fixed, 0},
        {"wallmountedartillery", key_kind::flag, new_game_value::fixed, 0},
        {"scoutingtowers", key_kind::flag, new_game_value::fixed, 0},
        {"portablemedkits", key_kind::flag, new_game_value::fixed, 0},
        {"supportequipment", key_kind::flag, new_game_value::fixed, 0},
        {"gunpowderresearched", key_kind::flag, new_game_value::fixed, 0},
        {"gascylinders2", key_kind::flag, new_game_value::fixed, 0},
        {"handle", key_kind::flag, new_game_value::fixed, 0},
        {"detectionsquads", key_kind::flag, new_game_value::fixed, 0},
        {"fieldengineers", key_kind::flag, new_game_value::fixed, 0},
        {"raincoat", key_kind::flag, new_game_value::fixed, 0},
        {"form1", key_kind::flag, new_game_value::fixed, 0},
        {"form2", key_kind::flag, new_game_value::fixed, 0},
        {"form3", key_kind::flag, new_game_value::fixed, 0},
        {"recruitmentcamp", key_kind::flag, new_game_value::fixed, 0},
        {"trainingdevices", key_kind::flag, new_game_value::fixed, 0},
        {"expedition1report", key_kind::text, new_game_value::fixed, 0, nothing_to_report},
        {"expedition2report", key_kind::text, new_game_value::fixed, 0, nothing_to_report},
        {"expedition3report", key_kind::text, new_game_value::fixed, 0, nothing_to_report},
        {"ideology", key_kind::text, new_game_value::fixed, 0, "Democracy"},
        {"ideologychosen", key_kind::flag, new_game_value::fixed, 0},
        {"conscription", key_kind::integer, new_game_value::fixed, 1},
        {"tutorialstep", key_kind::integer, new_game_value::fixed, 0},
        {"totaltitanskilled", key_kind::integer, new_game_value::fixed, 0},
        {"referral", key_kind::integer, new_game_value::random_referral, 0},
        {"eventday1", key_kind::integer, new_game_value::event_order, 1},
        {"eventday2", key_kind::integer, new_game_value::event_order, 2},
        {"eventday3", key_kind::integer, new_game_value::event_order, 3},
        {"eventday4", key_kind::integer, new_game_value::event_order, 4},
        {"eventday5", key_kind::integer, new_game_value::event_order, 5},
        {"eventday6", key_kind::integer, new_game_value::event_order, 6},
        {"eventday7", key_kind::integer, new_game_value::event_order, 7},
        {"eventday8", key_kind::integer, new_game_value::event_order, 8},
        {"eventday9", key_kind::integer, new_game_value::event_order, 9},
        {"eventday10", key_kind::integer, new_game_value::event_order, 10},
        {"eventday1done", key_kind::flag, new_game_value::fixed, 0},
        {"eventday2done", key_kind::flag, new_game_value::fixed, 0},
        {"eventday3done", key_kind::flag, new_game_value::fixed, 0},
        {"eventday4done", key_kind::flag, new_game_value::fixed, 0},
        {"eventday5done", key_kind::flag, new_game_value::fixed, 0},
        {"eventday6done", key_kind::flag, new_game_value::fixed, 0},
        {"eventday7done", key_kind::flag, new_game_value::fixed, 0},
        {"eventday8done", key_kind::flag, new_game_value::fixed, 0},
        {"eventday9done", key_kind::flag, new_game_value::fixed, 0},
        {"eventday10done", key_kind::flag, new_game_value::fixed, 0},
        {"epochminutes", key_kind::integer, new_game_value::absent, 0},
        {"lastepochminutes", key_kind::integer, new_game_value::absent, 0},
        {"startepoch", key_kind::integer, new_game_value::absent, 0},
        {"firstboot", key_kind::flag, new_game_value::absent, 0},
        {"firstbootwithinternet", key_kind::flag, new_game_value::absent, 0},
        {"shownotif", key_kind::flag, new_game_value::absent, 0},
        {"lang", key_kind::text, new_game_value::absent, 0},
        {"reviewed", key_kind::flag, new_game_value::absent, 0},
        {"christmasmap2020", key_kind::flag, new_game_value::absent, 0, {}, true},
        {"achievement1", key_kind::flag, new_game_value::absent, 0, {}, true},
        {"achievement2", key_kind::flag, new_game_value::absent, 0, {}, true},
        {"achievement3", key_kind::flag, new_game_value::absent, 0, {}, true},
        {"achievement4", key_kind::flag, new_game_value::absent, 0, {}, true},
        {"age", key_kind::integer, new_game_value::absent, 0, {}, true},
        {"prism", key_kind::integer, new_game_value::absent, 0, {}, true},
        {"foodeffective", key_kind::text, new_game_value::absent, 0},
        {"woodeffective", key_kind::text, new_game_value::absent, 0},
        {"steeleffective", key_kind::text, new_game_value::absent, 0},
        {"farmsinupgrade", key_kind::flag, new_game_value::absent, 0},
        {"campsinupgrade", key_kind::flag, new_game_value::absent, 0},
        {"foundriesinupgrade", key_kind::flag, new_game_value::absent, 0},
        {"farmsinupgradetime", key_kind::integer, new_game_value::absent, 0},
        {"campsinupgradetime", key_kind::integer, new_game_value::absent, 0},
        {"foundriesinupgradetime", key_kind::integer, new_game_value::absent, 0},
        {"stabilityextended", key_kind::integer, new_game_value::absent, 0},
        {"reclaiming", key_kind::flag, new_game_value::absent, 0},
        {"reclaimingtime", key_kind::integer, new_game_value::absent, 0},
        {"reclaimresult", key_kind::flag, new_game_value::absent, 0},
        {"reclaimreturn", key_kind::integer, new_game_value::absent, 0},
        {"atwar", key_kind::flag, new_game_value::absent, 0},
        {"titancount", key_kind::integer, new_game_value::absent, 0},
        {"titanlocation", key_kind::text, new_game_value::absent, 0},
        {"titanwhenattack", key_kind::integer, new_game_value::absent, 0},
        {"militarypolicetraining", key_kind::flag, new_game_value::absent, 0},
        {"scoutinglegiontraining", key_kind::flag, new_game_value::absent, 0},
        {"stationaryguardtraining", key_kind::flag, new_game_value::absent, 0},
        {"militarypolicetrainingtime", key_kind::integer, new_game_value::absent, 0},
        {"scoutinglegiontrainingtime", key_kind::integer, new_game_value::absent, 0},
        {"stationaryguardtrainingtime", key_kind::integer, new_game_value::absent, 0},
    }),
    detail::rows_per_direction(detail::police_returns_names, {{}, key_kind::integer, new_game_value::absent, 0}),
    std::to_array<key_info>({
        {"expedition1return", key_kind::integer, new_game_value::absent, 0},
        {"expedition2return", key_kind::integer, new_game_value::absent, 0},
        {"expedition3return", key_kind::integer, new_game_value::absent, 0},
        {"expedition1survivers", key_kind::integer, new_game_value::absent, 0},
        {"expedition2survivers", key_kind::integer, new_game_value::absent, 0},
        {"expedition3survivers", key_kind::integer, new_game_value::absent, 0},
        {"expedition1prisms", key_kind::flag, new_game_value::absent, 0},
        {"expedition2prisms", key_kind::flag, new_game_value::absent, 0},
        {"expedition3prisms", key_kind::flag, new_game_value::absent, 0},
        {"expedition1gunpowder", key_kind::flag, new_game_value::absent, 0},
        {"expedition2gunpowder", key_kind::flag, new_game_value::absent, 0},
        {"expedition3gunpowder", key_kind::flag, new_game_value::absent, 0},
        {"foodcrate", key_kind::flag, new_game_value::absent, 0},
        {"firearms", key_kind::flag, new_game_value::absent, 0},
        {"wallhardening", key_kind::flag, new_game_value::absent, 0},
        {"capturesquads", key_kind::flag, new_game_value::absent, 0, {}, true},
        {"executionerfromhell", key_kind::flag, new_game_value::absent, 0, {}, true},
        {"deathsquads", key_kind::flag, new_game_value::absent, 0, {}, true},
        {"gascylindersresearch", key_kind::flag, new_game_value::absent, 0},
        {"ultrahardsteelresearch", key_kind::flag, new_game_value::absent, 0},
        {"supportequipmentresearch", key_kind::flag, new_game_value::absent, 0},
        {"vmeresearch", key_kind::flag, new_game_value::absent, 0},
        {"gunpowderresearchedresearch", key_kind::flag, new_game_value::absent, 0},
        {"cavalryresearch", key_kind::flag, new_game_value::absent, 0},
        {"flaregunresearch", key_kind::flag, new_game_value::absent, 0},
        {"firearmsresearch", key_kind::flag, new_game_value::absent, 0},
        {"wallhardeningresearch", key_kind::flag, new_game_value::absent, 0},
        {"wallmountedartilleryresearch", key_kind::flag, new_game_value::absent, 0},
        {"scoutingtowersresearch", key_kind::flag, new_game_value::absent, 0},
        {"capturesquadsresearch", key_kind::flag, new_game_value::absent, 0},
        {"portablemedkitsresearch", key_kind::flag, new_game_value::absent, 0},
        {"executionerfromhellresearch", key_kind::flag, new_game_value::absent, 0},
        {"gascylinders2research", key_kind::flag, new_game_value::absent, 0},
        {"handleresearch", key_kind::flag, new_game_value::absent, 0},
        {"deathsquadsresearch", key_kind::flag, new_game_value::absent, 0},
        {"detectionsquadsresearch", key_kind::flag, new_game_value::absent, 0},
        {"fieldengineersresearch", key_kind::flag, new_game_value::absent, 0},
        {"raincoatresearch", key_kind::flag, new_game_value::absent, 0},
        {"form1research", key_kind::flag, new_game_value::absent, 0},
        {"form2research", key_kind::flag, new_game_value::absent, 0},
        {"form3research", key_kind::flag, new_game_value::absent, 0},
        {"recruitmentcampresearch", key_kind::flag, new_game_value::absent, 0},
        {"trainingdevicesresearch", key_kind::flag, new_game_value::absent, 0},
        {"gascylindersresearchtime", key_kind::integer, new_game_value::absent, 0},
        {"ultrahardsteelresearchtime", key_kind::integer, new_game_value::absent, 0},
        {"supportequipmentresearchtime", key_kind::integer, new_game_value::absent, 0},
        {"vmeresearchtime", key_kind::integer, new_game_value::absent, 0},
        {"gunpowderresearchedresearchtime", key_kind::integer, new_game_value::absent, 0},
        {"cavalryresearchtime", key_kind::integer, new_game_value::absent, 0},
        {"flaregunresearchtime", key_kind::integer, new_game_value::absent, 0},
        {"firearmsresearchtime", key_kind::integer, new_game_value::absent, 0},
        {"wallhardeningresearchtime", key_kind::integer, new_game_value::absent, 0},
        {"wallmountedartilleryresearchtime", key_kind::integer, new_game_value::absent, 0},
        {"scoutingtowersresearchtime", key_kind::integer, new_game_value::absent, 0},
        {"capturesquadsresearchtime", key_kind::integer, new_game_value::absent, 0},
        {"portablemedkitsresearchtime", key_kind::integer, new_game_value::absent, 0},
        {"executionerfromhellresearchtime", key_kind::integer, new_game_value::absent, 0},
        {"gascylinders2researchtime", key_kind::integer, new_game_value::absent, 0},
        {"handleresearchtime", key_kind::integer, new_game_value::absent, 0},
        {"deathsquadsresearchtime", key_kind::integer, new_game_value::absent, 0},
        {"detectionsquadsresearchtime", key_kind::integer, new_game_value::absent, 0},
        {"fieldengineersresearchtime", key_kind::integer, new_game_value::absent, 0},
        {"raincoatresearchtime", key_kind::integer, new_game_value::absent, 0},
        {"form1researchtime", key_kind::integer, new_game_value::absent, 0},
        {"form2researchtime", key_kind::integer, new_game_value::absent, 0},
        {"form3researchtime", key_kind::integer, new_game_value::absent, 0},
        {"recruitmentcampresearchtime", key_kind::integer, new_game_value::absent, 0},
        {"trainingdevicesresearchtime", key_kind::integer, new_game_value::absent, 0},
        {"riotreduce", key_kind::flag, new_game_value::absent, 0},
        {"decision1", key_kind::flag, new_game_value::absent, 0},
        {"decision2", key_kind::flag, new_game_value::absent, 0},
        {"decision3", key_kind::flag, new_game_value::absent, 0},
        {"decision4", key_kind::flag, new_game_value::absent, 0},
        {"decision5", key_kind::flag, new_game_value::absent, 0},
        {"decision6", key_kind::flag, new_game_value::absent, 0},
        {"decision1check", key_kind::flag, new_game_value::absent, 0},
        {"decision3check", key_kind::flag, new_game_value::absent, 0},
        {"decision1checktime", key_kind::integer, new_game_value::absent, 0},
        {"decision3checktime", key_kind::integer, new_game_value::absent, 0},
        {"capitalism", key_kind::flag, new_game_value::absent, 0},
        {"honorablespirit", key_kind::flag, new_game_value::absent, 0},
        {"capitalismboost", key_kind::flag, new_game_value::absent, 0},
        {"honorablespiritboost", key_kind::flag, new_game_value::absent, 0},
        {"capitalismendtime", key_kind::integer, new_game_value::absent, 0},
        {"honorablespiritendtime", key_kind::integer, new_game_value::absent, 0},
    }));

// The span covers the table in its order and stays valid for the whole run, since the table is a
// constant of static lifetime. Position i in it is the same row as index i from
// key_index_at_compile_time.
inline std::span<const key_info> key_schema() {
    return key_table;
}

// The row of a key, or null for a name that is not a key of the game.
const key_info* find_key(std::string_view name);

// The same lookup at compile time: the row's index, or -1 for an unknown
// name. (An index rather than a pointer: g++ with the undefined-behaviour
// sanitizer cannot evaluate pointers into the table at compile time.)
consteval int key_index_at_compile_time(std::string_view name) {
    // A plain scan from the first row: "food" gives 0 and "day" gives 6. Its length costs compile
    // time only, as a consteval function can't be called at run time; names that come up then go
    // to find_key.
    for (std::size_t i = 0; i < key_table.size(); ++i) {
        // The whole name must match, letter case included. Were a name listed twice, the first row
        // would win, as it does in find_key, while the set-up would write both rows and leave the
        // value of the later one. The cast can't overflow: the table must stay below 65535 rows
        // for the hash index.
        if (key_table[i].name == name) return static_cast<int>(i);
    }
    // Callers must test for a negative result, not for zero: 0 is a real row, that of "food".
    return -1;
}

// The eight event orders a new game draws from (entry k is the event of day k).
inline constexpr std::int32_t event_orders[8][10] = {
    {10, 8, 2, 9, 6, 4, 3, 7, 5, 1}, {7, 8, 10, 2, 3, 9, 6, 4, 5, 1}, {4, 2, 8, 10, 7, 6, 3, 9, 1, 5},
    {3, 4, 5, 1, 10, 8, 6, 7, 2, 9}, {7, 5, 4, 3, 1, 10, 8, 6, 9, 2}, {5, 8, 3, 1, 7, 9, 10, 2, 4, 6},
    {5, 9, 3, 7, 1, 2, 10, 6, 8, 4}, {9, 7, 5, 3, 8, 1, 2, 10, 4, 6},
};

}  // namespace durnhollow
