#include "ui/tutorial.h"

#include "clock/puppeteer.h"
#include "ui/tutorialscript.h"

namespace durnhollow {

engine::sequence startgame(puppeteer& view) {
    tutorialscript script(view);
    for (std::int32_t step = 0;;) {
        const auto after = script.run(step);
        if (!after) co_return;
        // Each wait counts from the last one's deadline, so the script does
        // not drift behind its own timetable however long it runs.
        if (after->wait) co_await engine::wait_seconds{*after->wait};
        step = after->next;
    }
}

}  // namespace durnhollow
