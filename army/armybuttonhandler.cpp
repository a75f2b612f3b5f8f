/*
 * Turns button presses on the army screen into changes of the store. command gets the pressed
 * button's text, plays the click and hands over to moveguards or expedition, which read their
 * widgets afresh on each press. Guard orders are settled here: surplus guards return to the
 * reserve at once, extra ones join the wall's list of moves. A scout order is only gathered from
 * its fields; depart_expedition judges it and carries it out.
 */
#include "army/armybuttonhandler.h"

#include <array>

#include "army/expeditiondeparture.h"
#include "army/guardwalls.h"
#include "army/traveltable.h"
#include "core/fieldnumber.h"
#include "core/movelist.h"
#include "core/saturating.h"
#include "engine/handler_actions.h"
#include "feedback/Toast.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

constexpr std::array<engine::handler_action<armybuttonhandler>, 1> actions = {{
    {"command", &armybuttonhandler::command},
}};

std::string selected(const engine::widget* dropdown) {
    return dropdown != nullptr ? dropdown->selected_text() : std::string();
}

}  // namespace

// The sound source is made through g, not g_: members are initialised in declaration order and g_
// comes last, so it is not bound yet. The destructor gives the source back.
armybuttonhandler::armybuttonhandler(game& g, engine::screen& screen)
    : m_Dropdown(screen.find("m_Dropdown")),
      scoutinglegionamount(screen.find("scoutinglegionamount")),
      scoutinglegiondistance(screen.find("scoutinglegiondistance")),
      guard_Dropdown(screen.find("guard_Dropdown")),
      stationaryguardamount(screen.find("stationaryguardamount")),
      audio(g.os.audio.create_source("armybutton", "button", false)),
      g_(g) {
    engine::register_actions<armybuttonhandler>(screen, "armybuttonhandler", *this, actions);
}

armybuttonhandler::~armybuttonhandler() {
    g_.os.audio.destroy(audio);
}

void armybuttonhandler::command(const std::string& text) {
    if (text != "expedition" && text != "moveguards") return;
    // The button clicks as it is pressed; an expedition that cannot leave cuts the click short.
    g_.os.audio.play(audio);
    if (text == "expedition") expedition();
    if (text == "moveguards") moveguards();
}

void armybuttonhandler::moveguards() {
    statestore& s = g_.store;
    const auto wanted = field_number(stationaryguardamount);
    if (!wanted) return;
    const std::int32_t ordered = *wanted;
    const std::int32_t travel_minutes = travel_time(s);
    const guard_wall* wall = find_guard_wall(selected(guard_Dropdown));
    if (wall == nullptr) return;
    const std::int32_t on_wall = s.getInt(wall->guards);
    if (ordered < 0) return;
    // With 30 on the wall, an order for 10 returns 20 to the reserve; groups already walking are
    // left alone.
    if (ordered < on_wall) {
        // The wall gives guards back to the reserve at once; nobody walks.
        s.addInt("stationaryguard", static_cast<std::int64_t>(on_wall) - ordered);
        s.setInt(wall->guards, ordered);
        return;
    }
    if (ordered == on_wall) return;
    // Only the guards standing on the wall count: groups still on the way
    // there are sent again by a second order.
    const std::int64_t to_send = static_cast<std::int64_t>(ordered) - on_wall;
    if (s.getInt("stationaryguard") < to_send) return;
    // The guards leave the reserve now although they arrive later, so a second order cannot spend
    // them again. With 30 on the wall and 50 ordered, 20 go.
    s.addInt("stationaryguard", -to_send);
    const std::int32_t arrival = saturating_add(s.getInt("epochminutes"), travel_minutes);
    const move_lists lists =
        with_group_added({s.getString(wall->moves), s.getString(wall->arrivals)}, to_send, arrival);
    // Sizes and arrival minutes live in two strings; both come from one call and are stored
    // together to stay paired.
    s.setString(wall->moves, lists.moves);
    s.setString(wall->arrivals, lists.arrivals);
    toast(g_, "guards en route and will arrive in " + std::to_string(travel_minutes) + " minutes", 3);
}

void armybuttonhandler::expedition() {
    // Both fields are read before anything is written.
    const auto amount = field_number(scoutinglegionamount);
    const auto distance = field_number(scoutinglegiondistance);
    if (!amount || !distance) return;
    expedition_order order;
    order.direction = selected(m_Dropdown);
    order.amount = *amount;
    order.distance = *distance;
    // No null check is needed here: the order gets this far only when field_number drew a distance
    // from this widget.
    order.distance_text = scoutinglegiondistance->text();
    depart_expedition(g_, order, audio);
}

}  // namespace durnhollow
