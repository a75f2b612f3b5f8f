#include "screens/forwardbasescreens.h"

#include <array>

#include "screens/layouttable.h"
#include "screens/palette.h"
#include "ui/menubuttonhandler.h"
#include "ui/musicscript.h"
#include "ui/musictracks.h"

namespace durnhollow {

namespace {

using kind = engine::widget_kind;

constexpr engine::color plate = palette::menu_plate;
constexpr widget_look ground{.tint = {0.10f, 0.09f, 0.07f, 1.0f}};

constexpr auto forwardbase_rows = std::to_array<widget_row>({
    {"background", kind::image, {0, 0, 720, 1280}, {}, {}, {}, ground},
    {"camp", kind::image, {210, 260, 300, 300}, {}, "forwardbase"},
    {"title", kind::label, {40, 90, 640, 100}, {}, {}, "Forward base", {.font_size = 52}},
    {"fbeconomybutton",
     kind::button,
     {110, 640, 500, 110},
     {},
     {},
     "Economy",
     {.font_size = 34, .plate = plate},
     {"menubuttonhandler.open", "fbeconomy"}},
    {"backbutton",
     kind::button,
     {110, 1060, 500, 100},
     {},
     {},
     "Back to the map",
     {.font_size = 32, .plate = plate},
     {"menubuttonhandler.open", "main"}},
});

constexpr auto fbeconomy_rows = std::to_array<widget_row>({
    {"background", kind::image, {0, 0, 720, 1280}, {}, {}, {}, ground},
    {"title", kind::label, {40, 90, 640, 100}, {}, {}, "Forward base economy", {.font_size = 48}},
    {"backbutton",
     kind::button,
     {110, 1060, 500, 100},
     {},
     {},
     "Back to the forward base",
     {.font_size = 32, .plate = plate},
     {"menubuttonhandler.open", "forwardbase"}},
});

}  // namespace

void build_forwardbase_screen(engine::screen& screen, game& g) {
    build_layout(screen, forwardbase_rows);
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
}

void build_fbeconomy_screen(engine::screen& screen, game& g) {
    build_layout(screen, fbeconomy_rows);
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
}

}  // namespace durnhollow
