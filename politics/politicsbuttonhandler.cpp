#include "politics/politicsbuttonhandler.h"

#include <array>
#include <cstdint>

#include "core/fieldnumber.h"
#include "core/rings.h"
#include "core/saturating.h"
#include "engine/handler_actions.h"
#include "feedback/Toast.h"
#include "feedback/localnotification.h"
#include "politics/politicstables.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

constexpr std::array<engine::handler_action<politicsbuttonhandler>, 3> actions = {{
    {"ideologychoice", &politicsbuttonhandler::ideologychoice},
    {"conscription", &politicsbuttonhandler::conscription},
    {"wallreclaim", &politicsbuttonhandler::wallreclaim},
}};

// The choice is open in minutes 0 to 9 of a game.
constexpr std::int64_t last_minute_to_choose = 9;

}  // namespace

politicsbuttonhandler::politicsbuttonhandler(game& g, engine::screen& screen)
    : reclaimscoutinglegionamount(screen.find("reclaimscoutinglegionamount")), g_(g) {
    engine::register_actions<politicsbuttonhandler>(screen, "politicsbuttonhandler", *this, actions);
}

void politicsbuttonhandler::ideologychoice(const std::string& text) {
    statestore& s = g_.store;
    if (s.getInt("ideologychosen") != 0) return;
    if (static_cast<std::int64_t>(s.getInt("epochminutes")) - s.getInt("startepoch") > last_minute_to_choose) return;
    // Only the three ideologies can be chosen; anything else would be
    // announced as chosen while nothing was.
    const ideology_row* ideology = find_ideology(text);
    if (ideology == nullptr) return;
    s.setInt("ideologychosen", 1);
    s.setString("ideology", std::string(ideology->name));
    // Replaced, not added to.
    if (ideology->sets_stability) s.setInt("stability", ideology->stability);
    toast(g_, text + " has been chosen", 2);
}

void politicsbuttonhandler::conscription(const std::string& text) {
    statestore& s = g_.store;
    if (s.getInt("ideologychosen") != 1) return;
    const conscription_row* level = find_conscription_level(text);
    if (level == nullptr) return;
    // The order of the levels is the panel's: it offers only the next one.
    s.setInt("conscription", level->level);
    s.addInt("manpower", level->manpower);
    s.addInt("stability", -conscription_stability_cost);
    toast(g_, std::to_string(level->manpower) + " extra manpower has been conscripted", 3);
}

void politicsbuttonhandler::wallreclaim(const std::string& /*text*/) {
    statestore& s = g_.store;
    const std::int32_t r = g_.os.random.range(1, 99);
    if (s.getString("wall") == outermost_ring) return;
    // One party at a time: a second one would overwrite the first one's
    // outcome and lose its scouts without a word.
    if (s.getInt("reclaiming") == 1) return;
    const auto amount = field_number(reclaimscoutinglegionamount);
    if (!amount) return;
    const std::int32_t n = *amount;
    if (n < 1 || n > s.getInt("scoutinglegion")) return;

    s.addInt("scoutinglegion", -static_cast<std::int64_t>(n));
    s.setInt("reclaiming", 1);
    s.setInt("reclaimingtime", saturating_add(s.getInt("epochminutes"), reclaim_minutes));

    const reclaim_odds* odds = find_reclaim_odds(n);
    bool success = false;
    if (odds != nullptr) {
        const std::int32_t engineers_bonus =
            odds->engineers_help && s.getInt("fieldengineers") == 1 ? field_engineers_bonus : 0;
        success = r <= odds->succeeds_to + engineers_bonus;
    }
    if (success) {
        s.setInt("reclaimresult", 1);
        s.setInt("reclaimreturn", g_.os.random.range(1, odds->most_returned));
        sendnotification(g_, "Wall reclaimed sucessfully", "Wall has been reclaimed!", reclaim_minutes);
    } else {
        s.setInt("reclaimresult", 0);
        sendnotification(g_, "Wall reclaim failed", "Wall reclaim attempt failed", reclaim_minutes);
    }
    toast(g_, "the scouting legion will now attempt a wall reclaim!", 7);
}

}  // namespace durnhollow
