#include "screens/expeditionsscreen.h"

#include <array>

#include "army/expeditionspuppeteer.h"
#include "screens/layouttable.h"
#include "screens/palette.h"
#include "screens/toastpanel.h"
#include "ui/menubuttonhandler.h"
#include "ui/musicscript.h"
#include "ui/musictracks.h"

namespace durnhollow {

namespace {

using kind = engine::widget_kind;

using palette::ink;
constexpr engine::color box_plate{0.14f, 0.13f, 0.12f, 0.96f};
using palette::order_plate;

constexpr widget_look report() {
    return {.font_size = 26, .align = engine::text_align::left, .text_color = ink};
}
constexpr widget_look order() {
    return {.font_size = 24, .text_color = ink, .plate = order_plate};
}

// A report box keeps this text until its slot is back.
constexpr std::string_view awaiting = "No word from this expedition yet";

constexpr auto expeditions_rows = std::to_array<widget_row>({
    {"background", kind::image, {0, 0, 720, 1280}, {}, {}, {}, {.tint = {0.08f, 0.09f, 0.10f, 1.0f}}},
    {"expeditionstitle",
     kind::label,
     {40, 40, 640, 64},
     {},
     {},
     "Expedition reports",
     {.font_size = 36, .text_color = ink}},
    {"report1plate", kind::image, {40, 130, 640, 280}, {}, {}, {}, {.tint = box_plate}},
    {"expedition1report", kind::label, {64, 146, 592, 248}, {}, {}, awaiting, report()},
    {"report2plate", kind::image, {40, 430, 640, 280}, {}, {}, {}, {.tint = box_plate}},
    {"expedition2report", kind::label, {64, 446, 592, 248}, {}, {}, awaiting, report()},
    {"report3plate", kind::image, {40, 730, 640, 280}, {}, {}, {}, {.tint = box_plate}},
    {"expedition3report", kind::label, {64, 746, 592, 248}, {}, {}, awaiting, report()},
    {"backtoarmy",
     kind::button,
     {40, 1030, 300, 64},
     {},
     {},
     "Back to the army",
     order(),
     {"menubuttonhandler.open", "army"}},
    {"backtomain",
     kind::button,
     {380, 1030, 300, 64},
     {},
     {},
     "Back to the city",
     order(),
     {"menubuttonhandler.open", "main"}},
});

}  // namespace

void build_expeditions_screen(engine::screen& screen, game& g) {
    build_layout(screen, expeditions_rows);
    add_toast_panel(screen);
    screen.attach<expeditionspuppeteer>(g, screen);
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
}

}  // namespace durnhollow
