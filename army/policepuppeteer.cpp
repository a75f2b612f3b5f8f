/*
 * Refreshes the police panel from the store on each update: police at home, a reason when the
 * typed amount exceeds them, and the group in each direction. Labels and duties are matched by
 * position alone, so duty_labels, the four label fields, on_duty_ and police_duties must keep the
 * same order of directions.
 */
#include "army/policepuppeteer.h"

#include <array>
#include <string>

#include "army/policeduties.h"
#include "core/directions.h"
#include "core/fieldnumber.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

// The label of the police on duty in each direction ("policenorth" ...), in
// the directions' order.
constexpr auto duty_labels = spell_per_direction("police");

engine::widget* duty_label(engine::screen& screen, std::size_t i) {
    return screen.need(std::string(duty_labels[i].view()));
}

}  // namespace

policepuppeteer::policepuppeteer(game& g, engine::screen& screen)
    : policenorth(duty_label(screen, 0)),
      policeeast(duty_label(screen, 1)),
      policesouth(duty_label(screen, 2)),
      policewest(duty_label(screen, 3)),
      availablepolice(screen.need("availablepolice")),
      amount_(screen.need("policeamountbox")),
      reason_(screen.need("policereason")),
      g_(g) {}

void policepuppeteer::update(float /*seconds*/) {
    const statestore& s = g_.store;
    const std::int32_t home = s.getInt("militarypolice");
    available_.show([](std::int32_t police) { return "Available: " + std::to_string(police); }, home);
    const auto asked = field_number(amount_);
    // With 300 at home, typing 301 gives "Only 300 police are at home"; 300, or no number, gives
    // an empty text.
    write(reason_, asked && *asked > home ? "Only " + std::to_string(home) + " police are at home" : std::string());
    for (std::size_t i = 0; i < on_duty_.size(); ++i) {
        on_duty_[i].show([](std::int32_t group) { return std::to_string(group); }, s.getInt(police_duties[i].group, 0));
    }
}

}  // namespace durnhollow
