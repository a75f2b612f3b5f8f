#include "economy/technologybuttonhandler.h"

#include <array>

#include "core/saturating.h"
#include "economy/researchtable.h"
#include "engine/handler_actions.h"
#include "feedback/localnotification.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

constexpr std::array<engine::handler_action<technologybuttonhandler>, 1> actions = {{
    {"research", &technologybuttonhandler::research},
}};

}  // namespace

technologybuttonhandler::technologybuttonhandler(game& g, engine::screen& screen) : g_(g) {
    engine::register_actions<technologybuttonhandler>(screen, "technologybuttonhandler", *this, actions);
}

void technologybuttonhandler::research(const std::string& text) {
    const research_technology* t = find_research(text);
    if (t == nullptr) return;
    statestore& s = g_.store;
    // Once started a research only runs to its end: a second press would pay
    // again and push the end back, and one already done has nothing to give.
    if (s.getInt(t->keys.done) == 1 || s.getInt(t->keys.started) == 1) return;
    for (const research_need& need : t->needs) {
        if (!need.key.empty() && !research_need_met(s, need)) return;
    }
    // All costs are checked before any is paid.
    for (const research_cost& cost : t->costs) {
        if (!cost.resource.empty() && s.getInt(cost.resource) < cost.amount) return;
    }
    for (const research_cost& cost : t->costs) {
        if (!cost.resource.empty()) s.setInt(cost.resource, s.getInt(cost.resource) - cost.amount);
    }
    s.setInt(t->keys.started, 1);
    s.setInt(t->keys.minute, saturating_add(s.getInt("epochminutes"), t->minutes));
    sendnotification(g_, "Technology research completed", std::string(t->text), t->minutes);
}

}  // namespace durnhollow
