/*
 * Carries out the police panel's one order: it checks the amount, the direction and the police at
 * home, then moves that many from the home count to the direction's group and sets the minute they
 * return. The checks come before the first store write, so a refused order changes nothing.
 * police_returns later gives the group back once that minute is due.
 */
#include "army/policebuttonhandler.h"

#include <array>
#include <string>

#include "army/policeduties.h"
#include "core/fieldnumber.h"
#include "core/saturating.h"
#include "engine/handler_actions.h"
#include "feedback/Toast.h"
#include "feedback/localnotification.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

constexpr std::array<engine::handler_action<policebuttonhandler>, 1> actions = {{
    {"command", &policebuttonhandler::command},
}};

}  // namespace

policebuttonhandler::policebuttonhandler(game& g, engine::screen& screen)
    : m_Dropdown(screen.find("m_Dropdown")), policeamountbox(screen.find("policeamountbox")), g_(g) {
    engine::register_actions<policebuttonhandler>(screen, "policebuttonhandler", *this, actions);
}

void policebuttonhandler::command(const std::string& /*text*/) {
    statestore& s = g_.store;
    const auto amount = field_number(policeamountbox);
    // An unreadable field, zero and negative amounts end here; a negative one would otherwise
    // raise the home count below.
    if (!amount || *amount < 1) return;
    const std::int32_t sent = *amount;
    // The direction is known before anyone leaves home.
    const std::string direction = m_Dropdown != nullptr ? m_Dropdown->selected_text() : std::string();
    const police_duty* duty = find_police_duty(direction);
    if (duty == nullptr) return;
    if (s.getInt("militarypolice") < sent) return;
    s.addInt("militarypolice", -static_cast<std::int64_t>(sent));
    // A further order joins the group on duty and moves the whole group's return.
    s.setInt(duty->group, saturating_add(s.getInt(duty->group, 0), sent));
    // Police sent at minute 1000 are due at 1360; 500 more sent at 1100 move the whole group to
    // 1460.
    s.setInt(duty->back, saturating_add(s.getInt("epochminutes"), police_duty_minutes));
    const std::string hours = std::to_string(police_duty_minutes / 60);
    toast(g_, "Military police sent on duty and will return in " + hours + " hours", 3);
    sendnotification(g_, "Military police has returned", "Ready for your next order", police_duty_minutes);
}

}  // namespace durnhollow
