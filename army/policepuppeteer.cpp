#include "army/policepuppeteer.h"

#include <array>
#include <string>

#include "army/policeduties.h"
#include "core/fieldnumber.h"
#include "state/statestore.h"

namespace durnhollow {

policepuppeteer::policepuppeteer(game& g, engine::screen& screen)
    : policenorth(screen.need("policenorth")),
      policeeast(screen.need("policeeast")),
      policesouth(screen.need("policesouth")),
      policewest(screen.need("policewest")),
      availablepolice(screen.need("availablepolice")),
      amount_(screen.need("policeamountbox")),
      reason_(screen.need("policereason")),
      g_(g) {}

void policepuppeteer::update(float /*seconds*/) {
    const statestore& s = g_.store;
    if (availablepolice != nullptr)
        availablepolice->set_text("Available: " + std::to_string(s.getInt("militarypolice")));
    const std::int32_t home = s.getInt("militarypolice");
    const auto asked = field_number(amount_);
    write(reason_, asked && *asked > home ? "Only " + std::to_string(home) + " police are at home" : std::string());
    const std::array<engine::widget*, 4> labels = {policenorth, policeeast, policesouth, policewest};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i] != nullptr) labels[i]->set_text(std::to_string(s.getInt(police_duties[i].group, 0)));
    }
}

}  // namespace durnhollow
