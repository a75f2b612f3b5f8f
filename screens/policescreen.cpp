/*
 * Builds the police screen from a fixed table and two computed ones, then fills the direction
 * dropdown and attaches the handlers and timer bars. The tables police_duties, directions and
 * timers::police are read with the same index, so entry i of each must mean the same direction.
 * Widgets are found again by name, which is why the layout has to be built before the dropdown is
 * filled and the bars are bound.
 */
#include "screens/policescreen.h"

#include <array>
#include <string>
#include <vector>

#include "army/policebuttonhandler.h"
#include "army/policeduties.h"
#include "army/policepuppeteer.h"
#include "clock/puppeteer.h"
#include "core/directions.h"
#include "journal/runningtimers.h"
#include "journal/timerwatch.h"
#include "screens/captions.h"
#include "screens/layouttable.h"
#include "screens/palette.h"
#include "screens/timerbars.h"
#include "screens/toastpanel.h"
#include "ui/menubuttonhandler.h"
#include "ui/musicscript.h"
#include "ui/musictracks.h"

namespace durnhollow {

namespace {

constexpr widget_look caption = look::caption(24);
constexpr widget_look count = look::text(34);

// clang-format off
constexpr auto police_rows = std::to_array<widget_row>({
    backdrop({0.08f, 0.09f, 0.10f, 1.0f}),
    label("policetitle", {40, 40, 640, 64}, "Military police", look::text(36)),
    label("availablepolice", {40, 130, 640, 60}, "Available: 0", look::text(30)),
    label("dutyheader", {40, 220, 640, 40}, "On duty", caption),
    label("dutydirectioncaption", {40, 420, 300, 32},  "Direction",      look::caption(22)),
    label("dutyamountcaption",    {380, 420, 300, 32}, "Police to send", look::caption(22)),
    dropdown("m_Dropdown",   {40, 456, 300, 72},  look::field(28)),
    field("policeamountbox", {380, 456, 300, 72}, look::field(28)),
});
// clang-format on

// The group on duty in each direction, a column a direction.
layout_rows duty_rows() {
    // Columns are 160 wide from x 40, so index 1 stands at 200 and a fourth column ends at 680,
    // the right edge of the rows above and below.
    layout_rows rows;
    constexpr float column = 160;
    for (std::size_t i = 0; i < police_duties.size(); ++i) {
        const police_duty& duty = police_duties[i];
        const float x = 40 + column * static_cast<float>(i);
        // The direction's key starts the names of the caption and the bar, which keeps them
        // distinct between columns.
        const std::string key(directions[i].key);
        rows.add(label(rows.own(key + "dutyname"), {x, 270, column, 36}, duty.option, caption));
        // Named after the duty's group and not after the direction, so renaming a group renames
        // this counter too.
        rows.add(label(rows.own(std::string(duty.group.name())), {x, 310, column, 56}, "0", count));
        // Inset by 16 on both sides, so that neighbouring bars don't touch: the second runs from
        // 216 to 344.
        add_timer_bar(rows, rows.own(key + "dutybar"), {x + 16, 370, column - 32, 8});
    }
    return rows;
}

// The order names how long the duty lasts.
layout_rows order_rows() {
    layout_rows rows;
    const std::string_view send = rows.own(captions::police_duty_order(police_duty_minutes));
    // clang-format off
    rows.add(button("sendpolice", {40, 560, 640, 80}, send, {"policebuttonhandler.command", "duty"}, look::order(26)));
    // Starts empty, in the warning colour, right under the order button, which ends at y 640.
    rows.add(label("policereason", {40, 648, 640, 30}, {}, look::text(20).in(palette::warning_ink)));
    rows.add(button("back",       {40, 1000, 300, 72},  "Back to the army", open("army"), look::order(26)));
    rows.add(button("backtomain", {380, 1000, 300, 72}, "Back to the city", open("main"), look::order(26)));
    // clang-format on
    return rows;
}

}  // namespace

void build_police_screen(engine::screen& screen, game& g) {
    build_layout(screen, police_rows);
    build_layout(screen, duty_rows());
    build_layout(screen, order_rows());
    // The rules match the option's text against the duties' rows.
    engine::widget* options = screen.find("m_Dropdown");
    // The options repeat the column captions' text, in the same order; both come from duty.option,
    // so a changed wording stays the same in both places.
    std::vector<std::string> names;
    for (const police_duty& duty : police_duties) names.emplace_back(duty.option);
    options->set_options(std::move(names));
    // The first duty is selected from the start, so the dropdown opens with a direction chosen.
    options->select(0);
    add_toast_panel(screen);
    // The clock runs here too: game time goes on while the player acts.
    screen.attach<puppeteer>(g, screen);
    screen.attach<policebuttonhandler>(g, screen);
    screen.attach<policepuppeteer>(g, screen);
    timer_bars& bars = attach_timer_bars(screen, g);
    for (std::size_t i = 0; i < police_duties.size(); ++i) {
        // This must spell the bar's name just as duty_rows() does, the direction's key followed by
        // "dutybar", or the timer is bound to a name that no widget has.
        bars.add(std::string(directions[i].key) + "dutybar", timers::police[i]);
    }
    screen.attach<timer_watch>(g);
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
}

}  // namespace durnhollow
