#include "army/expeditionspuppeteer.h"

#include <array>

#include "state/statestore.h"

namespace durnhollow {

namespace {

struct report_box {
    store_key back;
    store_key report;
};

constexpr std::array<report_box, 3> boxes = {{
    {"expedition1return", "expedition1report"},
    {"expedition2return", "expedition2report"},
    {"expedition3return", "expedition3report"},
}};

}  // namespace

expeditionspuppeteer::expeditionspuppeteer(game& g, engine::screen& screen)
    : expedition1report(screen.find("expedition1report")),
      expedition2report(screen.find("expedition2report")),
      expedition3report(screen.find("expedition3report")),
      g_(g) {}

void expeditionspuppeteer::update(float /*seconds*/) {
    const statestore& s = g_.store;
    const std::array<engine::widget*, 3> labels = {expedition1report, expedition2report, expedition3report};
    for (std::size_t j = 0; j < boxes.size(); ++j) {
        // Whether the slot is busy is not asked: only its return minute.
        if (labels[j] != nullptr && s.getInt("epochminutes") >= s.getInt(boxes[j].back)) {
            labels[j]->set_text(s.getString(boxes[j].report));
        }
    }
}

}  // namespace durnhollow
