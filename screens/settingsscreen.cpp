#include "screens/settingsscreen.h"

#include <array>

#include "screens/confirm_button.h"
#include "screens/layouttable.h"
#include "screens/toastpanel.h"
#include "ui/menubuttonhandler.h"
#include "ui/musicscript.h"
#include "ui/musictracks.h"
#include "ui/opendiscord.h"
#include "ui/rManager.h"

namespace durnhollow {

namespace {

using kind = engine::widget_kind;

constexpr engine::color plate{0.24f, 0.19f, 0.13f, 0.96f};
constexpr engine::color danger{0.55f, 0.16f, 0.12f, 0.96f};
// How long the second reset button stays up.
constexpr float confirm_seconds = 4.0f;

constexpr auto rows = std::to_array<widget_row>({
    {"background", kind::image, {0, 0, 720, 1280}, {}, {}, {}, {.tint = {0.09f, 0.10f, 0.08f, 1.0f}}},
    {"title", kind::label, {40, 90, 640, 100}, {}, {}, "Settings", {.font_size = 52}},
    {"discordbutton",
     kind::button,
     {110, 260, 500, 110},
     {},
     {},
     "Community chat",
     {.font_size = 34, .plate = plate},
     {"opendiscord.doit"}},
    {"tutorialvideobutton",
     kind::button,
     {110, 400, 500, 110},
     {},
     {},
     "Tutorial video",
     {.font_size = 34, .plate = plate},
     {"opendiscord.youtubetut"}},
    {"reviewbutton",
     kind::button,
     {110, 976, 500, 76},
     {},
     {},
     "Rate the game",
     {.font_size = 30, .plate = plate},
     {"rManager.review"}},
    {"resetbutton",
     kind::button,
     {110, 580, 500, 110},
     {},
     {},
     "Reset the game...",
     {.font_size = 34, .plate = plate},
     {"confirm_button.show", "resetconfirm"}},
    {"resetconfirm", kind::object, {60, 710, 600, 260}, {}, {}, {}, {.hidden = true}},
    {"resetwarning",
     kind::label,
     {60, 710, 600, 110},
     "resetconfirm",
     {},
     "Everything is lost but prisms, the age and achievements.\nPress again to start over.",
     {.font_size = 26, .text_color = {1.0f, 0.80f, 0.70f, 1.0f}}},
    {"resetgamebutton",
     kind::button,
     {110, 830, 500, 110},
     "resetconfirm",
     {},
     "Reset the game",
     {.font_size = 34, .plate = danger},
     {"opendiscord.resetgame"}},
    {"backbutton",
     kind::button,
     {110, 1060, 500, 100},
     {},
     {},
     "Back to the map",
     {.font_size = 32, .plate = plate},
     {"menubuttonhandler.open", "main"}},
});

}  // namespace

void build_settings_screen(engine::screen& screen, game& g) {
    build_layout(screen, rows);
    add_toast_panel(screen);
    screen.attach<opendiscord>(g, screen);
    screen.attach<rManager>(g, screen);
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
    screen.attach<confirm_button>(screen, confirm_seconds);
}

}  // namespace durnhollow
