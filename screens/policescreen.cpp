#include "screens/policescreen.h"

#include <array>

#include "army/policebuttonhandler.h"
#include "army/policepuppeteer.h"
#include "screens/layouttable.h"
#include "screens/palette.h"
#include "screens/toastpanel.h"
#include "ui/menubuttonhandler.h"
#include "ui/musicscript.h"
#include "ui/musictracks.h"

namespace durnhollow {

namespace {

using kind = engine::widget_kind;

using palette::dim_ink;
using palette::field_plate;
using palette::ink;
using palette::order_plate;

constexpr widget_look caption(float size = 24) {
    return {.font_size = size, .text_color = dim_ink};
}
constexpr widget_look count() {
    return {.font_size = 34, .text_color = ink};
}
constexpr widget_look field() {
    return {.font_size = 28, .text_color = ink, .plate = field_plate};
}
constexpr widget_look order() {
    return {.font_size = 26, .text_color = ink, .plate = order_plate};
}

constexpr auto police_rows = std::to_array<widget_row>({
    {"background", kind::image, {0, 0, 720, 1280}, {}, {}, {}, {.tint = {0.08f, 0.09f, 0.10f, 1.0f}}},
    {"policetitle", kind::label, {40, 40, 640, 64}, {}, {}, "Military police", {.font_size = 36, .text_color = ink}},
    {"availablepolice", kind::label, {40, 130, 640, 60}, {}, {}, "Available: 0", {.font_size = 30, .text_color = ink}},
    {"dutyheader", kind::label, {40, 220, 640, 40}, {}, {}, "On duty", caption()},
    {"northdutyname", kind::label, {40, 270, 160, 36}, {}, {}, "North", caption()},
    {"eastdutyname", kind::label, {200, 270, 160, 36}, {}, {}, "East", caption()},
    {"southdutyname", kind::label, {360, 270, 160, 36}, {}, {}, "South", caption()},
    {"westdutyname", kind::label, {520, 270, 160, 36}, {}, {}, "West", caption()},
    {"policenorth", kind::label, {40, 310, 160, 56}, {}, {}, "0", count()},
    {"policeeast", kind::label, {200, 310, 160, 56}, {}, {}, "0", count()},
    {"policesouth", kind::label, {360, 310, 160, 56}, {}, {}, "0", count()},
    {"policewest", kind::label, {520, 310, 160, 56}, {}, {}, "0", count()},
    {"dutydirectioncaption", kind::label, {40, 420, 300, 32}, {}, {}, "Direction", caption(22)},
    {"dutyamountcaption", kind::label, {380, 420, 300, 32}, {}, {}, "Police to send", caption(22)},
    {"m_Dropdown", kind::dropdown, {40, 456, 300, 72}, {}, {}, {}, field()},
    {"policeamountbox", kind::input_field, {380, 456, 300, 72}, {}, {}, {}, field()},
    {"sendpolice",
     kind::button,
     {40, 560, 640, 80},
     {},
     {},
     "Send on duty for 6 hours",
     order(),
     {"policebuttonhandler.command", "duty"}},
    {"back",
     kind::button,
     {40, 1000, 640, 72},
     {},
     {},
     "Back to the army",
     order(),
     {"menubuttonhandler.open", "army"}},
});

}  // namespace

void build_police_screen(engine::screen& screen, game& g) {
    build_layout(screen, police_rows);
    engine::widget* directions = screen.find("m_Dropdown");
    directions->set_options({"North", "East", "South", "West"});
    directions->select(0);
    add_toast_panel(screen);
    screen.attach<policebuttonhandler>(g, screen);
    screen.attach<policepuppeteer>(g, screen);
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
}

}  // namespace durnhollow
