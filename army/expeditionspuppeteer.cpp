#include "army/expeditionspuppeteer.h"

#include <array>

#include "state/ownkeys.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

struct report_box {
    store_key back;  // of the slot of the box's number
    store_key report;
    std::string_view writer_back;  // of the expedition that wrote the box, when known
};

constexpr std::array<report_box, 3> boxes = {{
    {"expedition1return", "expedition1report", own_keys::report_back[0]},
    {"expedition2return", "expedition2report", own_keys::report_back[1]},
    {"expedition3return", "expedition3report", own_keys::report_back[2]},
}};

}  // namespace

expeditionspuppeteer::expeditionspuppeteer(game& g, engine::screen& screen)
    : expedition1report(screen.need("expedition1report")),
      expedition2report(screen.need("expedition2report")),
      expedition3report(screen.need("expedition3report")),
      g_(g) {}

void expeditionspuppeteer::update(float /*seconds*/) {
    const statestore& s = g_.store;
    const std::array<engine::widget*, 3> labels = {expedition1report, expedition2report, expedition3report};
    for (std::size_t j = 0; j < boxes.size(); ++j) {
        // A report is filed by the expedition's ordinal, so the box's number
        // need not be its writer's slot: the box waits for the expedition
        // that wrote it. A box written before we kept that (or never) waits
        // for the slot of its number. Whether a slot is busy is not asked:
        // only the return minute.
        const std::int32_t back = s.own_int(boxes[j].writer_back, s.getInt(boxes[j].back));
        if (labels[j] != nullptr && s.getInt("epochminutes") >= back) {
            labels[j]->set_text(s.getString(boxes[j].report));
        }
    }
}

}  // namespace durnhollow
