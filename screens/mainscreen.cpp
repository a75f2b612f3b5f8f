#include "screens/mainscreen.h"

#include <array>

#include "clock/puppeteer.h"
#include "screens/battle_pulse.h"
#include "screens/layouttable.h"
#include "screens/palette.h"
#include "screens/resourcebar.h"
#include "screens/toastpanel.h"
#include "ui/AgeUp.h"
#include "ui/Music.h"
#include "ui/mainscreendisplay.h"
#include "ui/menubuttonhandler.h"
#include "ui/musictracks.h"
#include "ui/tutorial.h"

namespace durnhollow {

namespace {

using kind = engine::widget_kind;

// The map is laid out in its own units, 1080 x 1320, and drawn at two thirds
// of that between the resource bar and the tab bar: the wall labels' ring
// offsets are given in these units. on_map() turns a box in map units into
// the layout of a child of "map" (whose frame is centred on its anchor).
constexpr float map_scale = 2.0f / 3.0f;
constexpr engine::rect on_map(float x, float y, float w, float h) {
    return {-180 + x, -30 + y, w, h};
}

using palette::ink;
constexpr engine::color label_plate{0.08f, 0.07f, 0.06f, 0.78f};
constexpr engine::color tab_plate = palette::menu_plate;
constexpr engine::color small_plate{0.16f, 0.14f, 0.12f, 0.94f};
constexpr engine::color clear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr engine::color warning_plate{0.55f, 0.16f, 0.12f, 0.95f};

constexpr widget_action open(std::string_view action) {
    return {"menubuttonhandler.open", action};
}

// Rings (map units): outer x 80..1000, y 200..1120; middle 310..770, 350..970;
// inner 390..690, 450..870. The wall labels stand on the outer ring and are
// moved to the defended one.
constexpr auto map_rows = std::to_array<widget_row>({
    {"background", kind::image, {0, 0, 720, 1280}, {}, {}, {}, {.tint = {0.09f, 0.10f, 0.08f, 1.0f}}},
    {"map", kind::object, {-180, -30, 1080, 1320}, {}, {}, {}, {.scale = map_scale}},
    {"mapskin", kind::image, on_map(0, 0, 1080, 660), "map", "map"},
    {"mapskinbottom", kind::image, on_map(0, 660, 1080, 660), "map", "mapbottom"},
    {"mapouter", kind::image, on_map(0, 0, 1080, 1320), "map", "mapouter"},
    {"mapmiddle", kind::image, on_map(0, 0, 1080, 1320), "map", "mapmiddle", {}, {.hidden = true}},
    {"mapinner", kind::image, on_map(0, 0, 1080, 1320), "map", "mapinner", {}, {.hidden = true}},

    // The works of the age, in the lower half of the city.
    {"age1", kind::object, on_map(412, 708, 256, 128), "map"},
    {"age1buildings", kind::image, on_map(412, 708, 256, 128), "age1", "age1"},
    // Offered in age 1 only: it goes with the age-1 works.
    {"ageupbutton",
     kind::button,
     on_map(432, 846, 216, 64),
     "age1",
     {},
     "Age up",
     {.font_size = 28, .plate = small_plate},
     {"AgeUp.opennotif"}},
    {"age2", kind::object, on_map(412, 708, 256, 128), "map", {}, {}, {.hidden = true}},
    {"age2buildings", kind::image, on_map(412, 708, 256, 128), "age2", "age2"},
    {"forwardbase", kind::object, on_map(20, 1150, 300, 170), "map", {}, {}, {.hidden = true}},
    {"forwardbasecamp", kind::image, on_map(30, 1150, 150, 150), "forwardbase", "forwardbase"},
    {"forwardbasebutton",
     kind::button,
     on_map(150, 1196, 170, 80),
     "forwardbase",
     {},
     "Forward\nbase",
     {.font_size = 28, .plate = small_plate},
     open("forwardbase")},

    // Titans wait outside the outer wall at their gate.
    {"titannorth", kind::image, on_map(480, 10, 120, 140), "map", "titan"},
    {"titannorthdesc", kind::label, on_map(610, 50, 240, 60), "map", {}, "incoming", {.font_size = 34}},
    {"titannorthbutton",
     kind::button,
     on_map(480, 10, 120, 140),
     "titannorth",
     {},
     {},
     {.plate = clear},
     open("armytitan")},
    {"titaneast", kind::image, on_map(940, 450, 120, 140), "map", "titan"},
    {"titaneastdesc", kind::label, on_map(840, 390, 240, 60), "map", {}, "incoming", {.font_size = 34}},
    {"titaneastbutton",
     kind::button,
     on_map(940, 450, 120, 140),
     "titaneast",
     {},
     {},
     {.plate = clear},
     open("armytitan")},
    {"titansouth", kind::image, on_map(480, 1150, 120, 140), "map", "titan"},
    {"titansouthdesc", kind::label, on_map(610, 1190, 240, 60), "map", {}, "incoming", {.font_size = 34}},
    {"titansouthbutton",
     kind::button,
     on_map(480, 1150, 120, 140),
     "titansouth",
     {},
     {},
     {.plate = clear},
     open("armytitan")},
    {"titanwest", kind::image, on_map(20, 450, 120, 140), "map", "titan"},
    {"titanwestdesc", kind::label, on_map(0, 390, 240, 60), "map", {}, "incoming", {.font_size = 34}},
    {"titanwestbutton",
     kind::button,
     on_map(20, 450, 120, 140),
     "titanwest",
     {},
     {},
     {.plate = clear},
     open("armytitan")},

    // Wall strengths, each with its battle marker beside it.
    {"northpercentage", kind::object, on_map(480, 172, 120, 56), "map"},
    {"northpercentageplate", kind::image, on_map(480, 172, 120, 56), "northpercentage", {}, {}, {.tint = label_plate}},
    {"northpercentagetext", kind::label, on_map(480, 172, 120, 56), "northpercentage", {}, {}, {.font_size = 36}},
    {"northexplosion", kind::sprite, on_map(605, 145, 110, 110), "northpercentage", "explosion"},
    {"eastpercentage", kind::object, on_map(940, 632, 120, 56), "map"},
    {"eastpercentageplate", kind::image, on_map(940, 632, 120, 56), "eastpercentage", {}, {}, {.tint = label_plate}},
    {"eastpercentagetext", kind::label, on_map(940, 632, 120, 56), "eastpercentage", {}, {}, {.font_size = 36}},
    {"eastexplosion", kind::sprite, on_map(945, 695, 110, 110), "eastpercentage", "explosion"},
    {"southpercentage", kind::object, on_map(480, 1092, 120, 56), "map"},
    {"southpercentageplate", kind::image, on_map(480, 1092, 120, 56), "southpercentage", {}, {}, {.tint = label_plate}},
    {"southpercentagetext", kind::label, on_map(480, 1092, 120, 56), "southpercentage", {}, {}, {.font_size = 36}},
    {"southexplosion", kind::sprite, on_map(605, 1065, 110, 110), "southpercentage", "explosion"},
    {"westpercentage", kind::object, on_map(20, 632, 120, 56), "map"},
    {"westpercentageplate", kind::image, on_map(20, 632, 120, 56), "westpercentage", {}, {}, {.tint = label_plate}},
    {"westpercentagetext", kind::label, on_map(20, 632, 120, 56), "westpercentage", {}, {}, {.font_size = 36}},
    {"westexplosion", kind::sprite, on_map(25, 695, 110, 110), "westpercentage", "explosion"},
});

// Below the map: the four tabs, then the other screens; the tutorial's
// pointers stand above the tabs they light.
constexpr auto bar_rows = std::to_array<widget_row>({
    {"tabbar", kind::image, {0, 1070, 720, 210}, {}, {}, {}, {.tint = {0.07f, 0.06f, 0.06f, 0.96f}}},
    {"economyforboot",
     kind::button,
     {6, 1080, 171, 90},
     {},
     {},
     "Economy",
     {.font_size = 27, .plate = tab_plate},
     open("economy")},
    {"armyforboot",
     kind::button,
     {185, 1080, 171, 90},
     {},
     {},
     "Army",
     {.font_size = 27, .plate = tab_plate},
     open("army")},
    {"politicsforboot",
     kind::button,
     {364, 1080, 171, 90},
     {},
     {},
     "Politics",
     {.font_size = 27, .plate = tab_plate},
     open("politics")},
    {"technologyforboot",
     kind::button,
     {543, 1080, 171, 90},
     {},
     {},
     "Technology",
     {.font_size = 27, .plate = tab_plate},
     open("technology")},
    {"decisionsbutton",
     kind::button,
     {6, 1180, 113, 88},
     {},
     {},
     "Decisions",
     {.font_size = 20, .plate = small_plate},
     open("decisions")},
    {"expeditionsbutton",
     kind::button,
     {125, 1180, 113, 88},
     {},
     {},
     "Reports",
     {.font_size = 20, .plate = small_plate},
     open("expeditions")},
    {"policebutton",
     kind::button,
     {244, 1180, 113, 88},
     {},
     {},
     "Police",
     {.font_size = 20, .plate = small_plate},
     open("police")},
    {"shopbutton",
     kind::button,
     {363, 1180, 113, 88},
     {},
     {},
     "Shop",
     {.font_size = 20, .plate = small_plate},
     open("shop")},
    {"achievementsbutton",
     kind::button,
     {482, 1180, 113, 88},
     {},
     {},
     "Honours",
     {.font_size = 20, .plate = small_plate},
     open("achievements")},
    {"settingsbutton",
     kind::button,
     {601, 1180, 113, 88},
     {},
     {},
     "Settings",
     {.font_size = 20, .plate = small_plate},
     open("settings")},
    // The daily event waiting for an answer, on the decisions button.
    {"notif", kind::image, {84, 1170, 40, 40}, {}, "notif", {}, {.hidden = true}},
    {"arrow1", kind::sprite, {43, 984, 96, 96}, {}, "arrow"},
    {"arrow2", kind::sprite, {222, 984, 96, 96}, {}, "arrow"},
    {"arrow3", kind::sprite, {401, 984, 96, 96}, {}, "arrow"},
    {"arrow4", kind::sprite, {580, 984, 96, 96}, {}, "arrow"},
    {"skip",
     kind::button,
     {536, 196, 176, 58},
     {},
     {},
     "Skip tutorial",
     {.font_size = 22, .plate = warning_plate},
     open("skip")},
});

constexpr auto overlay_rows = std::to_array<widget_row>({
    // The tutorial's flash when the titans appear; clear until then.
    {"whiteImage", kind::image, {0, 0, 720, 1280}, {}, {}, {}, {.tint = {1.0f, 1.0f, 1.0f, 0.0f}}},
    {"notification", kind::object, {60, 420, 600, 320}},
    {"notificationplate",
     kind::image,
     {60, 420, 600, 320},
     "notification",
     {},
     {},
     {.tint = {0.12f, 0.10f, 0.09f, 0.95f}}},
    {"notificationtext", kind::label, {84, 440, 552, 280}, "notification"},
    // The age-up panel; its highlight pulses while it is open.
    {"ageupnotification", kind::object, {60, 380, 600, 400}, {}, {}, {}, {.hidden = true}},
    {"ageupplate",
     kind::image,
     {60, 380, 600, 400},
     "ageupnotification",
     {},
     {},
     {.tint = {0.12f, 0.10f, 0.09f, 0.96f}}},
    {"ageuphighlight",
     kind::image,
     {60, 380, 600, 400},
     "ageupnotification",
     {},
     {},
     {.tint = {1.0f, 0.82f, 0.35f, 0.0f}}},
    {"ageuptext",
     kind::label,
     {90, 400, 540, 230},
     "ageupnotification",
     {},
     "Advance to the second age for 500 prisms.\nThe forward base opens beyond the walls.",
     {.font_size = 30}},
    {"ageupconfirm",
     kind::button,
     {100, 660, 240, 90},
     "ageupnotification",
     {},
     "Age up\n500 prisms",
     {.font_size = 26, .plate = tab_plate},
     {"AgeUp.ageup"}},
    {"ageupclose",
     kind::button,
     {380, 660, 240, 90},
     "ageupnotification",
     {},
     "Not now",
     {.font_size = 26, .plate = small_plate},
     {"AgeUp.closenotif"}},
    // Shown by the clock only while no time can be had.
    {"loading", kind::image, {0, 0, 720, 1280}, {}, "loading", {}, {.hidden = true}},
});

}  // namespace

void build_main_screen(engine::screen& screen, game& g) {
    build_layout(screen, map_rows);
    add_resource_bar(screen);
    build_layout(screen, bar_rows);
    build_layout(screen, overlay_rows);
    // Above the tutorial's pointers (from 984), which stand over the tab bar:
    // it lights a tab and points at it while it talks.
    add_toast_panel(screen, 984.0f - 130.0f - 8.0f);

    // Battle markers throb while they are shown.
    for (const char* marker : {"northexplosion", "eastexplosion", "southexplosion", "westexplosion"}) {
        screen.attach<battle_pulse>(screen, *screen.find(marker));
    }
    screen.attach<puppeteer>(
        g, screen,
        puppeteer_options{
            .hides_pointers_and_notification = true, .tutorial = startgame, .display = mainscreendisplay(screen)});
    screen.attach<menubuttonhandler>(g, screen);
    screen.attach<AgeUp>(g, screen);

    // The tutorial's players, one per tag; a main screen opened again finds
    // them kept and playing on.
    place_music(g.host, g.os.audio, "Music", music_tracks::tutorial_first);
    place_music(g.host, g.os.audio, "Music2", music_tracks::tutorial_second);
    place_music(g.host, g.os.audio, "Music3", music_tracks::tutorial_third);
}

}  // namespace durnhollow
