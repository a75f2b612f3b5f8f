/*
 * Builds the expeditions screen from two layouts: a constant table with the report boxes and the
 * two ways out, and rows composed in a loop for the slots' timer bars. The widgets are laid first
 * and the components attached after them. A bar and its timer meet only through a name such as
 * "slot1bar", which is composed once for the layout and again when the timers are added.
 */
#include "screens/expeditionsscreen.h"

#include <array>
#include <string>

#include "army/expeditionspuppeteer.h"
#include "clock/puppeteer.h"
#include "journal/runningtimers.h"
#include "journal/timerwatch.h"
#include "screens/layouttable.h"
#include "screens/palette.h"
#include "screens/timerbars.h"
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
    label("expeditionstitle", {40, 30, 640, 60}, "Expedition reports", look::text(36)),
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

// The three slots' expeditions out, a bar each under the title (shown
// while the slot's expedition is out).
layout_rows slot_rows() {
    layout_rows rows;
    for (std::size_t i = 0; i < timers::expedition_slots.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        // Columns stand 220 apart: x is 40, 260 and 480 for the three slots. Each bar ends at x +
        // 200, so the last one ends at 680, level with the right edge of the report boxes.
        const float x = 40 + 220 * static_cast<float>(i);
        const std::string_view bar = rows.own("slot" + n + "bar");
        add_timer_bar(rows, bar, {x + 72, 100, 128, 10});
        // The caption is a child of the bar, so it hides with it. The bar has to be added first,
        // since build_layout looks a parent up by name among the widgets already on the screen.
        rows.add(
            label(rows.own("slot" + n + "caption"), {x, 94, 70, 22}, rows.own("Slot " + n), look::caption(16).left())
                .under(bar));
    }
    return rows;
}

void build_expeditions_screen(engine::screen& screen, game& g) {
    build_layout(screen, expeditions_rows);
    build_layout(screen, slot_rows());
    add_toast_panel(screen);
    // The clock runs here too: game time goes on while the player acts.
    screen.attach<puppeteer>(g, screen);
    screen.attach<expeditionspuppeteer>(g, screen);
    timer_bars& bars = attach_timer_bars(screen, g);
    for (std::size_t i = 0; i < timers::expedition_slots.size(); ++i) {
        // Has to compose the same name as slot_rows: index 0 gives "slot1bar".
        bars.add("slot" + std::to_string(i + 1) + "bar", timers::expedition_slots[i]);
    }
    screen.attach<timer_watch>(g);
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
}

}  // namespace durnhollow
