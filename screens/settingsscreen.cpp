#include "screens/settingsscreen.h"

#include <array>

#include "screens/confirm_button.h"
#include "screens/layouttable.h"
#include "screens/palette.h"
#include "screens/toastpanel.h"
#include "ui/menubuttonhandler.h"
#include "ui/musicscript.h"
#include "ui/musictracks.h"
#include "ui/opendiscord.h"
#include "ui/rManager.h"
#include "ui/volume_controls.h"

namespace durnhollow {

namespace {

using kind = engine::widget_kind;

constexpr engine::color plate = palette::menu_plate;
constexpr engine::color danger{0.55f, 0.16f, 0.12f, 0.96f};
// How long the second reset button stays up.
constexpr float confirm_seconds = 4.0f;

constexpr engine::color level_text{1.0f, 0.92f, 0.78f, 1.0f};

// The volume rows: a level label, then quieter, louder and mute.
constexpr widget_look step_look{.font_size = 40, .plate = plate};
constexpr widget_look mute_look{.font_size = 28, .plate = plate};
constexpr widget_look level_look{.font_size = 32, .align = engine::text_align::left, .text_color = level_text};

constexpr auto rows = std::to_array<widget_row>({
    {"background", kind::image, {0, 0, 720, 1280}, {}, {}, {}, {.tint = {0.09f, 0.10f, 0.08f, 1.0f}}},
    {"title", kind::label, {40, 30, 640, 90}, {}, {}, "Settings", {.font_size = 52}},
    {"discordbutton",
     kind::button,
     {110, 130, 500, 84},
     {},
     {},
     "Community chat",
     {.font_size = 34, .plate = plate},
     {"opendiscord.doit"}},
    {"tutorialvideobutton",
     kind::button,
     {110, 228, 500, 84},
     {},
     {},
     "Tutorial video",
     {.font_size = 34, .plate = plate},
     {"opendiscord.youtubetut"}},
    // The levels are written by volume_controls when the screen starts.
    {"musiclevel", kind::label, {50, 340, 250, 84}, {}, {}, "Music", level_look},
    {"musicquieter", kind::button, {310, 340, 100, 84}, {}, {}, "–", step_look, {"volume_controls.quieter", "music"}},
    {"musiclouder", kind::button, {420, 340, 100, 84}, {}, {}, "+", step_look, {"volume_controls.louder", "music"}},
    {"musicmute", kind::button, {530, 340, 140, 84}, {}, {}, "Mute", mute_look, {"volume_controls.mute", "music"}},
    {"soundlevel", kind::label, {50, 438, 250, 84}, {}, {}, "Sounds", level_look},
    {"soundquieter", kind::button, {310, 438, 100, 84}, {}, {}, "–", step_look, {"volume_controls.quieter", "sounds"}},
    {"soundlouder", kind::button, {420, 438, 100, 84}, {}, {}, "+", step_look, {"volume_controls.louder", "sounds"}},
    {"soundmute", kind::button, {530, 438, 140, 84}, {}, {}, "Mute", mute_look, {"volume_controls.mute", "sounds"}},
    {"reviewbutton",
     kind::button,
     {110, 972, 500, 72},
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
     {110, 1058, 500, 82},
     {},
     {},
     "Back to the map",
     {.font_size = 32, .plate = plate},
     {"menubuttonhandler.open", "main"}},
});

}  // namespace

void build_settings_screen(engine::screen& screen, game& g) {
    build_layout(screen, rows);
    // Below the way back, so that a message never hides it.
    add_toast_panel(screen, 1148.0f);
    screen.attach<opendiscord>(g, screen);
    screen.attach<rManager>(g, screen);
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
    screen.attach<confirm_button>(screen, confirm_seconds);
    screen.attach<volume_controls>(g, screen);
}

}  // namespace durnhollow
