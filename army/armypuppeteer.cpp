/*
 * Keeps the army panel's texts in step with the store. The constructor looks up the widgets and
 * ties labels to table rows by index; update then runs through them, reading the store and
 * changing no game state. Troop counts and button captions go through shown_text, which composes a
 * text again only when its inputs change, while the other labels are written directly. The chosen
 * wall's details come last, because update stops there when no wall matches the dropdown.
 */
#include "army/armypuppeteer.h"

#include <string>

#include "army/guardwalls.h"
#include "army/trainingtable.h"
#include "core/directions.h"
#include "core/fieldnumber.h"
#include "core/movelist.h"
#include "core/saturating.h"
#include "feedback/timelefttext.h"
#include "state/readonce.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

// Run times are shown in whole hours by integer division, so a remainder is dropped: 90 minutes
// would read as 1.
constexpr std::int32_t minutes_an_hour = 60;

// The label of the guards on each wall ("guardsnorth" ...), in the directions' order.
constexpr auto wall_guard_labels = spell_per_direction("guards");

engine::widget* wall_guard_label(engine::screen& screen, std::size_t i) {
    return screen.need(std::string(wall_guard_labels[i].view()));
}

// "Train", or the time left in the run under way.
std::string caption(bool training, std::int32_t done, std::int32_t now) {
    // done and now matter only while training is true; otherwise they are ignored and the caller
    // passes zeros.
    return training ? time_left_text(done, now) : std::string("Train");
}

std::string available_text(std::int32_t troops) {
    return "Available:\n" + std::to_string(troops);
}

std::string count_text(std::int32_t n) {
    return std::to_string(n);
}

}  // namespace

// Explains a refusal before the press, using the same comparisons as the handlers: the reserve
// against the missing guards, and the scouts at home against the number sent. Other grounds for
// refusal, such as a distance below 1 or no free slot, get no text here.
void armypuppeteer::show_order_reasons(const statestore& s) {
    // Guards wanted on a wall beyond those there walk from the reserve.
    std::string guards;
    const guard_wall* target = find_guard_wall(guard_wall_ != nullptr ? guard_wall_->selected_text() : std::string());
    if (const auto wanted = field_number(guard_amount_); wanted && target != nullptr) {
        // Widened to 64 bits so that subtracting two stored counts cannot overflow. With 40
        // wanted, 30 on the wall and 5 in reserve, 10 are needed and the warning names the 5. An
        // order to reduce the wall gives a negative number and no warning.
        const std::int64_t needed = std::int64_t{*wanted} - s.getInt(target->guards);
        const std::int32_t reserve = s.getInt("stationaryguard");
        if (needed > reserve) guards = "Only " + std::to_string(reserve) + " guards are in the reserve";
    }
    // Written even when empty, so that a reason which no longer holds disappears.
    write(guard_reason_, guards);
    std::string scouts;
    const std::int32_t home = s.getInt("scoutinglegion");
    if (const auto sent = field_number(scout_amount_); sent && *sent > home) {
        scouts = "Only " + std::to_string(home) + " scouts are at home";
    }
    write(scout_reason_, scouts);
}

armypuppeteer::armypuppeteer(game& g, engine::screen& screen)
    : walldropdown(screen.need("walldropdown")),
      currentlyherestationaryguards(screen.need("currentlyherestationaryguards")),
      trainmilitarypolice(screen.need("trainmilitarypolice")),
      trainscoutinglegion(screen.need("trainscoutinglegion")),
      trainstationaryguard(screen.need("trainstationaryguard")),
      militarypoliceavailable(screen.need("militarypoliceavailable")),
      scoutinglegionavailable(screen.need("scoutinglegionavailable")),
      stationaryguardavailable(screen.need("stationaryguardavailable")),
      guardsnorth(wall_guard_label(screen, 0)),
      guardseast(wall_guard_label(screen, 1)),
      guardssouth(wall_guard_label(screen, 2)),
      guardswest(wall_guard_label(screen, 3)),
      enroute(screen.need("enroute")),
      guard_wall_(screen.need("guard_Dropdown")),
      guard_amount_(screen.need("stationaryguardamount")),
      guard_reason_(screen.need("guardreason")),
      scout_amount_(screen.need("scoutinglegionamount")),
      scout_reason_(screen.need("expeditionreason")),
      g_(g) {
    for (std::size_t i = 0; i < training_kinds.size(); ++i) {
        const training_kind& k = training_kinds[i];
        for (const training_cost& c : k.costs) {
            // A resource the kind does not cost gets no label, so the screen needs no widget for
            // it.
            if (c.amount > 0) costs_[i].push_back({screen.need(training_cost_widget(k, c)), c});
        }
        run_times_[i] = screen.need(training_time_widget(k));
    }
    // The order must be that of guard_walls, since update pairs label i with wall i; a swap would
    // show one wall's guards under another's name.
    const std::array<engine::widget*, wall_guard_labels.size()> walls = {guardsnorth, guardseast, guardssouth,
                                                                         guardswest};
    for (std::size_t i = 0; i < walls.size(); ++i) wall_guards_[i] = engine::shown_text<std::int32_t>(walls[i]);
    // These and the buttons below follow the rows of training_kinds, which update walks with the
    // same index.
    const std::array<engine::widget*, training_kinds.size()> available = {
        militarypoliceavailable, scoutinglegionavailable, stationaryguardavailable};
    const std::array<engine::widget*, training_kinds.size()> buttons = {trainmilitarypolice, trainscoutinglegion,
                                                                        trainstationaryguard};
    for (std::size_t i = 0; i < training_kinds.size(); ++i) {
        available_[i] = engine::shown_text<std::int32_t>(available[i]);
        captions_[i] = engine::shown_text<bool, std::int32_t, std::int32_t>(buttons[i]);
    }
}

void armypuppeteer::update(float /*seconds*/) {
    const statestore& s = g_.store;
    // A stock two costs are paid in is read once a frame.
    read_once held(s);
    for (std::size_t i = 0; i < wall_guards_.size(); ++i) {
        wall_guards_[i].show(count_text, held(guard_walls[i].guards));
    }

    // The labels in the order of the training table.
    for (std::size_t i = 0; i < training_kinds.size(); ++i) {
        available_[i].show(available_text, held(training_kinds[i].troop));
    }
    for (std::size_t i = 0; i < training_kinds.size(); ++i) {
        const training_kind& kind = training_kinds[i];
        if (held(kind.training) != 1) {
            // Fixed zeros keep the inputs unchanged while idle, so the caption is not composed
            // again each time the minute moves on.
            captions_[i].show(caption, false, 0, 0);
        } else {
            // The current minute is one of the inputs, which is what makes the countdown move.
            captions_[i].show(caption, true, held(kind.trainingtime), held("epochminutes"));
        }
    }
    // What an order would pay and how long it would run: a cost the stores
    // cannot pay is warned (the press is still the handler's to refuse).
    const std::string run_time =
        std::to_string(training_run_minutes(s.getInt("trainingdevices") == 1) / minutes_an_hour) + " hours";
    for (std::size_t i = 0; i < training_kinds.size(); ++i) {
        // Holding exactly the cost is enough: with a cost of 100, a stock of 100 is not warned and
        // 99 is.
        for (const cost_label& c : costs_[i]) warn(c.label, held(c.cost.resource) < c.cost.amount);
        write(run_times_[i], run_time);
    }

    show_order_reasons(s);

    const guard_wall* wall = find_guard_wall(walldropdown != nullptr ? walldropdown->selected_text() : std::string());
    // Without a known wall, the two labels below keep their last text.
    if (wall == nullptr) return;
    write(currentlyherestationaryguards, std::to_string(s.getInt(wall->guards)) + " currently here");
    const std::string moves = s.getString(wall->moves);
    if (moves.empty()) {
        write(enroute, "");
    } else if (moves.find(',') == std::string::npos) {
        // A text without a comma is a single group, so it is shown as stored, without being
        // parsed.
        write(enroute, moves + " en route to here");
    } else if (const auto entries = parse_move_list(moves)) {
        std::int32_t sum = 0;
        // Groups are added up with saturation, so a huge list stops at the limit instead of
        // overflowing. Groups of 12 and 8 read as 20.
        for (const move_entry& e : *entries) sum = saturating_add(sum, e.value);
        write(enroute, std::to_string(sum) + " en route to here");
    }
    // A list that cannot be read leaves the label as it was.
}

}  // namespace durnhollow
