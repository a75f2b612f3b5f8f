#include "politics/decisionspuppeteer.h"

#include <string>

#include "core/rings.h"
#include "politics/decreetable.h"
#include "politics/eventtable.h"
#include "state/readonce.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

void disable(engine::widget* w) {
    if (w != nullptr) w->set_interactable(false);
}
void drop(engine::widget* w) {
    if (w != nullptr) w->remove();
}

// Why the sixth decree would now do nothing, where the player can see why.
std::string sixth_decree_reason(const statestore& s) {
    if (s.getInt(decree_table::issued[5]) == 1) return {};
    const std::string ideology = s.getString("ideology");
    if (ideology.empty()) return "Choose an ideology first";
    for (const decree_table::sixth_decree* sixth : decree_table::sixth_decrees) {
        if (sixth->ideology == ideology && sixth->boost == nullptr && s.getString("wall") != innermost_ring) {
            return "Only once the titans stand at the inner wall";
        }
    }
    return {};
}

constexpr std::int32_t riots_loss = 20;
constexpr std::int32_t riots_floor = 10;
constexpr float disabled_caption_alpha = 0.55f;

}  // namespace

decisionspuppeteer::decisionspuppeteer(game& g, engine::screen& screen)
    : eventdesc(screen.need("eventdesc")),
      option1text(screen.need("option1text")),
      option2text(screen.need("option2text")),
      option1(screen.need("option1")),
      option2(screen.need("option2")),
      decisions{screen.need("decision1"), screen.need("decision2"), screen.need("decision3"),
                screen.need("decision4"), screen.need("decision5"), screen.need("decision6")},
      decision6text(screen.need("decision6text")),
      Collectivism(screen.need("Collectivism")),
      Democracy(screen.need("Democracy")),
      Monarchy(screen.need("Monarchy")),
      decisionsstatus(screen.need("decisionsstatus")),
      decision6reason(screen.need("decision6reason")),
      g_(g) {}

void decisionspuppeteer::update(float /*seconds*/) {
    show_event();
    show_decrees();
}

void decisionspuppeteer::show_event() {
    statestore& s = g_.store;
    const std::int32_t d = s.getInt("day");
    const std::int32_t e = is_event_day(d) ? s.getInt(event_day_key(d)) : 0;
    const event_row* row = find_event(e);
    // Past the tenth day the desk stays quiet: the layout's own text shows
    // and there is nothing to answer.
    for (engine::widget* w : {option1, option2, option1text, option2text}) show(w, row != nullptr);
    if (row == nullptr) return;

    event_text_.show([](const event_row* r) { return std::string(r->eventdesc); }, row);
    option1_text_.show([](const event_row* r) { return std::string(r->option1text); }, row);
    option2_text_.show([](const event_row* r) { return std::string(r->option2text); }, row);

    // The riots cost their stability once a game, the first time they are seen.
    if (e == riots_event && s.getInt("riotreduce") == 0) {
        s.addInt("stability", -riots_loss);
        if (s.getInt("stability") <= 0) s.setInt("stability", riots_floor);
        s.setInt("riotreduce", 1);
    }

    const std::int32_t done = s.getInt(event_done_key(d));
    if (done == 1) {
        disable(option1);
        disable(option2);
        // The captions are labels of their own: they fade with their buttons.
        for (engine::widget* w : {option1text, option2text}) {
            if (w != nullptr) w->set_alpha(disabled_caption_alpha);
        }
    }
    // Put together only for a log that keeps it: this is every frame.
    if (d == 1 && g_.os.log.keeps(platform::log_level::debug)) {
        g_.os.log.debug("KRAAK" + std::to_string(d) + std::to_string(done));
    }
}

void decisionspuppeteer::show_decrees() {
    const statestore& s = g_.store;
    // The stability and the stocks every decree is judged on, read once a frame.
    read_once held(s);
    status_.show(
        [](std::int32_t stability, std::int32_t food, std::int32_t wood, std::int32_t steel) {
            return "stability " + std::to_string(stability) + "   food " + std::to_string(food) + "   wood " +
                   std::to_string(wood) + "   steel " + std::to_string(steel);
        },
        held("stability"), held("food"), held("wood"), held("steel"));
    for (std::size_t i = 0; i < decisions.size(); ++i) {
        if (held(decree_table::issued[i]) == 1) disable(decisions[i]);
    }
    // What a decree asks that the city lacks is warned: the stability of
    // decrees 1 to 3, the stores of decrees 4 and 5. A press stays a press.
    for (std::size_t i = 0; i < decree_table::stability_decrees.size(); ++i) {
        warn(decisions[i], held(decree_table::issued[i]) != 1 &&
                               held("stability") < decree_table::stability_decrees[i].trade.at_least);
    }
    bool stores_short = false;
    for (const store_key stock : {store_key("food"), store_key("wood"), store_key("steel")}) {
        stores_short = stores_short || held(stock) < decree_table::resources_needed;
    }
    for (std::size_t i = decree_table::stability_decrees.size(); i + 1 < decisions.size(); ++i) {
        warn(decisions[i], held(decree_table::issued[i]) != 1 && stores_short);
    }
    write(decision6reason, sixth_decree_reason(s));
    const std::string ideology = s.getString("ideology");
    const std::array<engine::widget*, 3> emblems = {Collectivism, Democracy, Monarchy};
    for (std::size_t i = 0; i < decree_table::sixth_decrees.size(); ++i) {
        const decree_table::sixth_decree& sixth = *decree_table::sixth_decrees[i];
        if (ideology != sixth.ideology) continue;
        for (std::size_t j = 0; j < emblems.size(); ++j) {
            if (j != i) drop(emblems[j]);
        }
        write(decision6text, std::string(sixth.decision6text));
    }
}

}  // namespace durnhollow
