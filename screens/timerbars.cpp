#include "screens/timerbars.h"

#include <string>

#include "widgets/colours.h"
#include "widgets/progress_bar.h"

namespace durnhollow {

void add_timer_bar(layout_rows& rows, std::string_view name, engine::rect box, std::string_view parent) {
    rows.add(plate(name, box, palette::bar_track).hidden().under(parent));
    rows.add(plate(rows.own(std::string(name) + "fill"), box, palette::bar_fill).under(name));
}

void attach_timer_bar(engine::screen& screen, game& g, std::string_view name, const running_timer& timer) {
    const std::string track(name);
    screen.attach<progress_bar>(screen.need(track), screen.need(track + "fill"),
                                [&g, timer] { return timer_progress(g.store, timer); });
}

}  // namespace durnhollow
