/*
 * Builds the list of due items from the store alone. Each reader takes one kind of event, skips
 * what is not under way, and appends items with their minute, kind and details to a list that all
 * of them share. The last function calls the readers in a fixed order and then sorts by minute.
 * The store is only read and the list is made afresh on each call, so nothing carries over between
 * calls.
 */
#include "forecast/schedule.h"

#include <algorithm>
#include <cstdint>

#include "army/expeditionslots.h"
#include "army/policeduties.h"
#include "army/trainingtable.h"
#include "clock/day.h"
#include "core/movelist.h"
#include "defence/defencetable.h"
#include "economy/researchtable.h"
#include "economy/upgradetable.h"
#include "politics/decreetable.h"
#include "politics/defaultideology.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

void upgrades(const statestore& s, std::vector<due_item>& out) {
    for (const upgrade_building& b : upgrade_buildings) {
        if (s.getInt(b.inupgrade) != 1) continue;
        // The level told is the one being built: a stored level of 3 gives 4. It is widened before
        // the addition so that the largest level cannot overflow.
        out.push_back({s.getInt(b.inupgradetime),
                       due_kind::upgrade,
                       {{"building", b.action}, {"level", static_cast<std::int64_t>(s.getInt(b.level)) + 1}}});
    }
}

void decrees(const statestore& s, std::vector<due_item>& out) {
    for (const decree_table::stability_decree& d : decree_table::stability_decrees) {
        // The null test must come first: a decree without a check has neither a flag nor a minute
        // to read here.
        if (d.check == nullptr || s.getInt(d.check->flag) != 1) continue;
        out.push_back({s.getInt(d.check->minute), due_kind::decree, {{"decree", d.check->flag.name()}}});
    }
    for (const decree_table::timed_boost* boost : decree_table::timed_boosts) {
        if (s.getInt(boost->flag) != 1) continue;
        out.push_back({s.getInt(boost->ends), due_kind::decree, {{"decree", boost->flag.name()}}});
    }
}

void training(const statestore& s, std::vector<due_item>& out) {
    for (const training_kind& kind : training_kinds) {
        if (s.getInt(kind.training) != 1) continue;
        out.push_back(
            {s.getInt(kind.trainingtime), due_kind::training, {{"troops", kind.action}, {"count", kind.batch}}});
    }
}

void expeditions(const statestore& s, std::vector<due_item>& out) {
    // What an expedition brings was drawn as it left; the forecast keeps it a surprise.
    for (const expedition_slot& slot : expedition_slots) {
        if (s.getInt(slot.out) != 1) continue;
        out.push_back({s.getInt(slot.back), due_kind::expedition, {{"slot", slot.out.name()}}});
    }
}

void research(const statestore& s, std::vector<due_item>& out) {
    const std::int32_t done_up_to = s.getInt("lastepochminutes");
    for (const research_technology& t : research_table) {
        // The started flag stays 1 after the run: a run is ahead while its
        // minute lies past the last pass (and nothing else has granted it).
        if (s.getInt(t.keys.started) != 1 || s.getInt(t.keys.done) == 1) continue;
        const std::int32_t minute = s.getInt(t.keys.minute);
        // With the last pass at minute 500, a run due at 500 is left out and one due at 501 is
        // listed.
        if (minute <= done_up_to) continue;
        out.push_back({minute, due_kind::research, {{"technology", t.keys.done}}});
    }
}

void police(const statestore& s, std::vector<due_item>& out) {
    for (const police_duty& duty : police_duties) {
        // The size of the group doubles as its flag: zero or less means nobody is out, and any
        // other number is also the count shown.
        const std::int32_t on_duty = s.getInt(duty.group);
        if (on_duty <= 0) continue;
        out.push_back({s.getInt(duty.back), due_kind::police, {{"direction", duty.option}, {"count", on_duty}}});
    }
}

void ideology(const statestore& s, std::vector<due_item>& out) {
    // Due only while no ideology is chosen and the clock has started, since the minute is worked
    // out from the starting epoch.
    if (s.getInt("ideologychosen") != 0 || s.getInt("lastepochminutes") == 0) return;
    out.push_back({default_ideology_minute(s.getInt("startepoch")), due_kind::ideology, {}});
}

void reclaim(const statestore& s, std::vector<due_item>& out) {
    if (s.getInt("reclaiming") != 1) return;
    out.push_back({s.getInt("reclaimingtime"), due_kind::reclaim, {}});
}

void next_day(const statestore& s, std::vector<due_item>& out) {
    if (s.getInt("lastepochminutes") == 0) return;  // the clock has not started
    // A missing day counts as 1, so the item is then day 2. The sum is made in 64 bits: after the
    // last day an int can hold there is no item, rather than an overflow.
    const std::int64_t day = static_cast<std::int64_t>(s.getInt("day", 1)) + 1;
    if (day > INT32_MAX) return;
    const auto next = static_cast<std::int32_t>(day);
    out.push_back({day_begins(s.getInt("startepoch"), next), due_kind::day, {{"day", next}}});
}

void guards(const statestore& s, std::vector<due_item>& out) {
    for (const wave_direction& d : wave_directions) {
        const auto amounts = parse_move_list(s.getString(d.move, ""));
        // The two lists pair up by position: amounts 5 and 8 with arrivals 100 and 130 mean 5
        // guards at minute 100 and 8 at 130. Equal sizes are what keeps the indexing below within
        // both lists.
        const auto arrivals = parse_move_list(s.getString(d.movetime, ""));
        // A damaged list moves nobody (the tick says so in the log).
        if (!amounts || !arrivals || amounts->size() != arrivals->size()) continue;
        for (std::size_t i = 0; i < amounts->size(); ++i)
            out.push_back(
                {(*arrivals)[i].value, due_kind::guards, {{"direction", d.name}, {"count", (*amounts)[i].value}}});
    }
}

void wave(const statestore& s, std::vector<due_item>& out) {
    if (s.getInt("atwar") != 1) return;
    const std::int32_t attack = s.getInt("titanwhenattack");
    const std::int32_t now = s.getInt("epochminutes");
    // Listed from the minute of the warning up to and including the attack: with an attack at 900,
    // minute 900 still shows it and 901 does not.
    if (now < wave_warned_minute(attack) || attack < now) return;
    out.push_back(
        {attack, due_kind::wave, {{"direction", s.getString("titanlocation")}, {"titans", s.getInt("titancount")}}});
}

}  // namespace

std::vector<due_item> scheduled(const statestore& s) {
    std::vector<due_item> out;
    // In the order of the full pass, which the sort keeps among equal minutes.
    for (const auto read :
         {upgrades, decrees, training, expeditions, research, police, ideology, reclaim, next_day, guards, wave})
        read(s, out);
    // Stability matters here: an upgrade and a decree both due at 700 stay in that order, where a
    // plain sort could swap them.
    std::stable_sort(out.begin(), out.end(), [](const due_item& a, const due_item& b) { return a.minute < b.minute; });
    return out;
}

}  // namespace durnhollow
