#include "politics/politicspuppeteer.h"

#include <cstdint>
#include <string>

#include "core/fieldnumber.h"
#include "core/rings.h"
#include "feedback/timelefttext.h"
#include "politics/politicstables.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

void enable(engine::widget* w, bool on) {
    if (w != nullptr) w->set_interactable(on);
}

constexpr float emblem_dimmed = 0.4f;

// Minutes 0 to 9 of a game are open for the choice.
constexpr std::int64_t minutes_to_choose = 10;

// Before the choice: how long is left, counted from the minute the game's
// clock started (none yet: the whole ten minutes).
std::string time_to_choose(const statestore& s) {
    if (s.getInt("lastepochminutes") == 0) return "Choose an ideology within the first 10 minutes";
    const std::int64_t elapsed = static_cast<std::int64_t>(s.getInt("epochminutes")) - s.getInt("startepoch");
    if (elapsed >= minutes_to_choose) return "Time is up: Democracy will be chosen for you";
    const std::int64_t left = elapsed < 0 ? minutes_to_choose : minutes_to_choose - elapsed;
    return "Choose an ideology: " + std::to_string(left) + (left == 1 ? " minute left" : " minutes left");
}

std::string reclaim_status(const statestore& s, bool outer_stands, const engine::widget* amount) {
    if (s.getInt("reclaiming") == 1) {
        return "A party is out: " + time_left_text(s.getInt("reclaimingtime"), s.getInt("epochminutes"));
    }
    if (outer_stands) return "The outer wall stands: nothing to reclaim";
    // What the typed number would meet at the press.
    const std::int32_t home = s.getInt("scoutinglegion");
    if (const auto n = field_number(amount); n && *n > home) {
        return "Only " + std::to_string(home) + " scouts are at home";
    }
    return "Send scouts to retake the fallen ring";
}

}  // namespace

politicspuppeteer::politicspuppeteer(game& g, engine::screen& screen)
    : Collectivism(screen.need("Collectivism")),
      Democracy(screen.need("Democracy")),
      Monarchy(screen.need("Monarchy")),
      tenminwarning(screen.need("tenminwarning")),
      scoutinglegion(screen.need("scoutinglegion")),
      wallreclaim(screen.need("wallreclaim")),
      decisions(screen.need("decisions")),
      one(screen.need("one")),
      two(screen.need("two")),
      three(screen.need("three")),
      four(screen.need("four")),
      five(screen.need("five")),
      emblems{screen.need(std::string(ideologies[0].emblem)), screen.need(std::string(ideologies[1].emblem)),
              screen.need(std::string(ideologies[2].emblem))},
      decisionsscroll(screen.need("decisionsscroll")),
      reclaimstatus(screen.need("reclaimstatus")),
      conscriptionreason_(screen.need("conscriptionreason")),
      reclaimamount_(screen.need("reclaimscoutinglegionamount")),
      g_(g) {}

void politicspuppeteer::update(float /*seconds*/) {
    const statestore& s = g_.store;
    const bool chosen = s.getInt("ideologychosen") == 1;
    const std::string ideology = s.getString("ideology");

    // Once fixed, only the chosen ideology's button stays lit; before, all
    // three keep the state the screen gave them.
    const std::array<engine::widget*, 3> buttons = {Collectivism, Democracy, Monarchy};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!chosen) continue;
        const bool mine = ideologies[i].name == ideology;
        if (!mine) enable(buttons[i], false);
        if (emblems[i] != nullptr) emblems[i]->set_alpha(mine ? 1.0f : emblem_dimmed);
    }
    write(tenminwarning, chosen ? "               Tap scroll to open decisions" : time_to_choose(s));
    enable(decisions, chosen);
    if (decisionsscroll != nullptr) decisionsscroll->set_alpha(chosen ? 1.0f : emblem_dimmed);

    write(scoutinglegion, "Available: " + std::to_string(s.getInt("scoutinglegion")));
    const bool outer_stands = s.getString("wall") == outermost_ring;
    // A party already out keeps the button off until the tick brings it back.
    enable(wallreclaim, !outer_stands && s.getInt("reclaiming") != 1);
    write(reclaimstatus, reclaim_status(s, outer_stands, reclaimamount_));
    // A level's button is lit by the level alone; its press waits for the ideology.
    write(conscriptionreason_, chosen ? std::string() : std::string("Conscription opens once an ideology is chosen"));

    // Only the next level is offered, up to the ideology's cap; `one` never.
    const std::int32_t level = s.getInt("conscription");
    const ideology_row* row = find_ideology(ideology);
    const std::int32_t cap = row != nullptr ? row->conscription_cap : conscription_cap_otherwise;
    const std::array<engine::widget*, 5> levels = {one, two, three, four, five};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto button_level = static_cast<std::int32_t>(i) + 1;
        enable(levels[i], button_level >= 2 && button_level == level + 1 && button_level <= cap);
    }
}

}  // namespace durnhollow
