/*
 * Carries out the player's answers to day events and the decrees the player issues. The
 * constructor registers two actions, and the text each receives picks the answer or the decree.
 * Effects are written straight to the game's store under named keys, with toasts to tell the
 * player. Conditions are tested ahead of the changes they guard, since nothing here rolls a change
 * back.
 */
#include "politics/decisionbuttonhandler.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/caps.h"
#include "core/rings.h"
#include "core/saturating.h"
#include "engine/handler_actions.h"
#include "feedback/Toast.h"
#include "politics/decreetable.h"
#include "politics/politicstables.h"
#include "politics/stabilitygain.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

constexpr std::array<engine::handler_action<decisionbuttonhandler>, 2> actions = {{
    {"eventdecision", &decisionbuttonhandler::eventdecision},
    {"decision", &decisionbuttonhandler::decision},
}};

// Both the check and the payment for wall repairs run over this list, so a key added here is
// demanded and spent alike; the research gamble only demands it.
constexpr std::array<store_key, 3> resources = {"food", "wood", "steel"};
constexpr std::int32_t event_stability_gain = 20;

}  // namespace

decisionbuttonhandler::decisionbuttonhandler(game& g, engine::screen& screen) : g_(g) {
    engine::register_actions<decisionbuttonhandler>(screen, "decisionbuttonhandler", *this, actions);
}

// Changes run in their listed order, so an add that follows a set of the same key builds on the
// value just set.
void decisionbuttonhandler::apply(const event_outcome& outcome) {
    statestore& s = g_.store;
    for (const event_change& c : outcome.changes) {
        if (c.op == event_change::how::set) {
            s.setInt(c.key, c.value);
        } else {
            s.addInt(c.key, c.value);
        }
    }
    if (outcome.stability_up) raise_stability(s, event_stability_gain);
    if (!outcome.toast.empty()) toast(g_, std::string(outcome.toast), outcome.toast_seconds);
}

void decisionbuttonhandler::eventdecision(const std::string& text) {
    // Letting only these two texts through is what allows the choice below to take anything but
    // "one" as "two".
    if (text != "one" && text != "two") return;
    statestore& s = g_.store;
    const std::int32_t d = s.getInt("day");
    if (!is_event_day(d)) return;
    const event_row* e = find_event(s.getInt(event_day_key(d)));
    if (e == nullptr) return;
    const event_answer& answer = text == "one" ? e->one : e->two;
    // Tested before anything is written, so an answer the player cannot afford leaves the event
    // not marked done.
    if (answer.needs && s.getInt(answer.needs->key) < answer.needs->at_least) return;

    s.setInt(event_done_key(d), 1);
    apply(answer.sure);
    // The gamble comes on top of the sure outcome. A number is drawn only when there is a gamble:
    // a replay takes one recorded line for each draw, so an extra draw would part it from its
    // recording. The bound itself loses: with lost_up_to at 30, a 30 is lost and a 31 is won.
    if (answer.gamble) {
        const std::int32_t r = g_.os.random.range(gamble_low, gamble_high);
        apply(r <= answer.gamble->lost_up_to ? answer.gamble->lost : answer.gamble->won);
    }
}

void decisionbuttonhandler::decision(const std::string& text) {
    // Decrees that trade stability are matched by the table's own argument; the other three are
    // tied to places 3 to 5 of the arguments, so reordering that array would change which method
    // runs. An unknown text does nothing.
    for (const decree_table::stability_decree& d : decree_table::stability_decrees) {
        if (d.argument == text) return stability_decree(d);
    }
    using decree = void (decisionbuttonhandler::*)();
    constexpr std::array<std::pair<std::string_view, decree>, 3> others = {{
        {decree_table::arguments[3], &decisionbuttonhandler::repair_walls},
        {decree_table::arguments[4], &decisionbuttonhandler::research_gamble},
        {decree_table::arguments[5], &decisionbuttonhandler::sixth},
    }};
    for (const auto& [argument, run] : others) {
        if (argument == text) return (this->*run)();
    }
}

// Judged on the stability before the decree.
bool decisionbuttonhandler::stability_allows(std::int32_t at_least) {
    if (g_.store.getInt("stability") >= at_least) return true;
    toast(g_, std::string(decree_table::stability_too_low), decree_table::refusal_seconds);
    return false;
}

// Looks at every store before the caller spends from one, so a repair is paid in full or not at
// all.
bool decisionbuttonhandler::resources_suffice() const {
    for (const store_key& r : resources) {
        if (g_.store.getInt(r) < decree_table::resources_needed) return false;
    }
    return true;
}

void decisionbuttonhandler::stability_decree(const decree_table::stability_decree& decree) {
    if (!stability_allows(decree.trade.at_least)) return;
    statestore& s = g_.store;
    s.setInt(decree.issued, 1);
    s.addInt("stability", -decree.trade.cost);
    if (decree.check != nullptr) {
        s.setInt(decree.check->flag, 1);
        // Stores the minute the check falls due, not a countdown: 60 minutes issued at minute 1000
        // give 1060.
        s.setInt(decree.check->minute, saturating_add(s.getInt("epochminutes"), decree.check->minutes));
    }
    for (const auto& [key, amount] : decree.now) s.addInt(key, amount);
}

// Used up even when the stores are short: the repair alone needs them.
void decisionbuttonhandler::repair_walls() {
    statestore& s = g_.store;
    s.setInt("decision4", 1);
    if (!resources_suffice()) return;
    for (const store_key& r : resources) s.addInt(r, -decree_table::resources_needed);
    for (const store_key& w : wall_strengths) {
        s.addInt(w, decree_table::repair_strength);
        // What passes the cap is lost: with a cap of 100 and a repair of 30, a wall at 80 would
        // end at 100.
        if (s.getInt(w) > wall_cap) s.setInt(w, wall_cap);
    }
}

// Used up even when the stores are short; the gamble costs nothing.
void decisionbuttonhandler::research_gamble() {
    statestore& s = g_.store;
    s.setInt("decision5", 1);
    // Leaves before the draw, so a gamble refused for short stores uses up no random number.
    if (!resources_suffice()) return;
    const std::int32_t r = g_.os.random.range(decree_table::research_draw_low, decree_table::research_draw_high);
    // Both ends of a prize's range win. The first row that holds the draw ends the search, and a
    // draw that no row holds falls through to the failure toast.
    for (const auto& prize : decree_table::research_prizes) {
        if (r < prize.low || r > prize.high) continue;
        s.setInt(prize.technology, 1);
        toast(g_, std::string(prize.toast), decree_table::toast_seconds);
        return;
    }
    toast(g_, std::string(decree_table::research_failed), decree_table::toast_seconds);
}

void decisionbuttonhandler::sixth() {
    statestore& s = g_.store;
    const std::string ideology = s.getString("ideology");
    const std::int32_t ends = saturating_add(s.getInt("epochminutes"), decree_table::boost_minutes);
    // This ideology is handled apart because its decree has no timed boost. Leaving early keeps
    // "decision6" unset, so the decree is not used up.
    if (ideology == decree_table::collectivism.ideology) {
        // Only once the titans stand before the last ring.
        if (s.getString("wall") != innermost_ring) return;
        s.setInt("decision6", 1);
        // The manpower must be read before it is set to 0, or the guard would gain nothing: with
        // 40 manpower, 40 are added to the guard.
        s.addInt("stationaryguard", s.getInt("manpower"));
        s.setInt("manpower", 0);
        toast(g_, std::string(decree_table::collectivism.toast), decree_table::toast_seconds);
        return;
    }
    // Rows without a boost are passed over, and an ideology that matches no row leaves "decision6"
    // unset.
    for (const decree_table::sixth_decree* row : decree_table::sixth_decrees) {
        if (row->boost == nullptr || ideology != row->ideology) continue;
        s.setInt("decision6", 1);
        s.setInt(row->boost->flag, 1);
        // The end is a minute on the same count as "epochminutes", fixed when the decree is
        // issued.
        s.setInt(row->boost->ends, ends);
        s.setInt(row->boost->boost, 1);
        toast(g_, std::string(row->toast), decree_table::toast_seconds);
    }
}

}  // namespace durnhollow
