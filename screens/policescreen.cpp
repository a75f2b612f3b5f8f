#include "screens/policescreen.h"

#include <array>

#include "army/policebuttonhandler.h"
#include "army/policeduties.h"
#include "army/policepuppeteer.h"
#include "clock/puppeteer.h"
#include "screens/captions.h"
#include "screens/layouttable.h"
#include "screens/palette.h"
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
    label("northdutyname", {40, 270, 160, 36},  "North", caption),
    label("eastdutyname",  {200, 270, 160, 36}, "East",  caption),
    label("southdutyname", {360, 270, 160, 36}, "South", caption),
    label("westdutyname",  {520, 270, 160, 36}, "West",  caption),
    label("policenorth", {40, 310, 160, 56},  "0", count),
    label("policeeast",  {200, 310, 160, 56}, "0", count),
    label("policesouth", {360, 310, 160, 56}, "0", count),
    label("policewest",  {520, 310, 160, 56}, "0", count),
    label("dutydirectioncaption", {40, 420, 300, 32},  "Direction",      look::caption(22)),
    label("dutyamountcaption",    {380, 420, 300, 32}, "Police to send", look::caption(22)),
    dropdown("m_Dropdown",   {40, 456, 300, 72},  look::field(28)),
    field("policeamountbox", {380, 456, 300, 72}, look::field(28)),
});
// clang-format on

// The order names how long the duty lasts.
layout_rows order_rows() {
    layout_rows rows;
    const std::string_view send = rows.own(captions::police_duty_order(police_duty_minutes));
    // clang-format off
    rows.add(button("sendpolice", {40, 560, 640, 80}, send, {"policebuttonhandler.command", "duty"}, look::order(26)));
    rows.add(button("back",       {40, 1000, 300, 72},  "Back to the army", open("army"), look::order(26)));
    rows.add(button("backtomain", {380, 1000, 300, 72}, "Back to the city", open("main"), look::order(26)));
    // clang-format on
    return rows;
}

}  // namespace

void build_police_screen(engine::screen& screen, game& g) {
    build_layout(screen, police_rows);
    build_layout(screen, order_rows());
    engine::widget* options = screen.find("m_Dropdown");
    options->set_options({"North", "East", "South", "West"});
    options->select(0);
    add_toast_panel(screen);
    // The clock runs here too: game time goes on while the player acts.
    screen.attach<puppeteer>(g, screen);
    screen.attach<policebuttonhandler>(g, screen);
    screen.attach<policepuppeteer>(g, screen);
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
}

}  // namespace durnhollow
