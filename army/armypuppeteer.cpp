#include "army/armypuppeteer.h"

#include <string>

#include "army/guardwalls.h"
#include "core/movelist.h"
#include "core/saturating.h"
#include "feedback/timelefttext.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

struct training_row {
    store_key training;
    store_key done;
};

// "Train", or the time left in the run under way.
std::string caption(const statestore& s, const training_row& row) {
    if (s.getInt(row.training) != 1) return "Train";
    return time_left_text(s.getInt(row.done), s.getInt("epochminutes"));
}

}  // namespace

armypuppeteer::armypuppeteer(game& g, engine::screen& screen)
    : walldropdown(screen.need("walldropdown")),
      currentlyherestationaryguards(screen.need("currentlyherestationaryguards")),
      trainmilitarypolice(screen.need("trainmilitarypolice")),
      trainscoutinglegion(screen.need("trainscoutinglegion")),
      trainstationaryguard(screen.need("trainstationaryguard")),
      militarypoliceavailable(screen.need("militarypoliceavailable")),
      scoutinglegionavailable(screen.need("scoutinglegionavailable")),
      stationaryguardavailable(screen.need("stationaryguardavailable")),
      guardsnorth(screen.need("guardsnorth")),
      guardseast(screen.need("guardseast")),
      guardssouth(screen.need("guardssouth")),
      guardswest(screen.need("guardswest")),
      enroute(screen.need("enroute")),
      g_(g) {}

void armypuppeteer::update(float /*seconds*/) {
    const statestore& s = g_.store;
    const std::array<engine::widget*, 4> walls = {guardsnorth, guardseast, guardssouth, guardswest};
    for (std::size_t i = 0; i < walls.size(); ++i) write(walls[i], std::to_string(s.getInt(guard_walls[i].guards)));

    write(militarypoliceavailable, "Available:\n" + std::to_string(s.getInt("militarypolice")));
    write(scoutinglegionavailable, "Available:\n" + std::to_string(s.getInt("scoutinglegion")));
    write(stationaryguardavailable, "Available:\n" + std::to_string(s.getInt("stationaryguard")));

    write(trainmilitarypolice, caption(s, {"militarypolicetraining", "militarypolicetrainingtime"}));
    write(trainscoutinglegion, caption(s, {"scoutinglegiontraining", "scoutinglegiontrainingtime"}));
    write(trainstationaryguard, caption(s, {"stationaryguardtraining", "stationaryguardtrainingtime"}));

    const guard_wall* wall = find_guard_wall(walldropdown != nullptr ? walldropdown->selected_text() : std::string());
    if (wall == nullptr) return;
    write(currentlyherestationaryguards, std::to_string(s.getInt(wall->guards)) + " currently here");
    const std::string moves = s.getString(wall->moves);
    if (moves.empty()) {
        write(enroute, "");
    } else if (moves.find(',') == std::string::npos) {
        write(enroute, moves + " en route to here");
    } else if (const auto entries = parse_move_list(moves)) {
        std::int32_t sum = 0;
        for (const move_entry& e : *entries) sum = saturating_add(sum, e.value);
        write(enroute, std::to_string(sum) + " en route to here");
    }
    // A list that cannot be read leaves the label as it was.
}

}  // namespace durnhollow
