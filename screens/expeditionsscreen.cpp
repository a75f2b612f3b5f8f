#include "screens/expeditionsscreen.h"

#include <array>

#include "army/expeditionspuppeteer.h"
#include "clock/puppeteer.h"
#include "screens/layouttable.h"
#include "screens/palette.h"
#include "screens/toastpanel.h"
#include "ui/menubuttonhandler.h"
#include "ui/musicscript.h"
#include "ui/musictracks.h"

namespace durnhollow {

namespace {

constexpr engine::color box_plate{0.14f, 0.13f, 0.12f, 0.96f};
constexpr widget_look report = look::text(26).left();

// A report box keeps this text until its slot is back.
constexpr std::string_view awaiting = "No word from this expedition yet";

// clang-format off
constexpr auto expeditions_rows = std::to_array<widget_row>({
    backdrop({0.08f, 0.09f, 0.10f, 1.0f}),
    label("expeditionstitle", {40, 40, 640, 64}, "Expedition reports", look::text(36)),
    plate("report1plate", {40, 130, 640, 280}, box_plate),
    label("expedition1report", {64, 146, 592, 248}, awaiting, report),
    plate("report2plate", {40, 430, 640, 280}, box_plate),
    label("expedition2report", {64, 446, 592, 248}, awaiting, report),
    plate("report3plate", {40, 730, 640, 280}, box_plate),
    label("expedition3report", {64, 746, 592, 248}, awaiting, report),
    button("backtoarmy", {40, 1030, 300, 64},  "Back to the army", open("army"), look::order(24)),
    button("backtomain", {380, 1030, 300, 64}, "Back to the city", open("main"), look::order(24)),
});
// clang-format on

}  // namespace

void build_expeditions_screen(engine::screen& screen, game& g) {
    build_layout(screen, expeditions_rows);
    add_toast_panel(screen);
    // The clock runs here too: game time goes on while the player acts.
    screen.attach<puppeteer>(g, screen);
    screen.attach<expeditionspuppeteer>(g, screen);
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
}

}  // namespace durnhollow
