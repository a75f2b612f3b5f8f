#include "screens/mainscreen.h"

#include <array>
#include <string>

#include "clock/mapwidgets.h"
#include "clock/puppeteer.h"
#include "forecast/forecastbuttonhandler.h"
#include "forecast/forecastwidgets.h"
#include "forecast/nextdue.h"
#include "screens/captions.h"
#include "screens/journalticker.h"
#include "screens/layouttable.h"
#include "screens/palette.h"
#include "screens/resourcebar.h"
#include "screens/toastpanel.h"
#include "ui/AgeUp.h"
#include "ui/Music.h"
#include "ui/mainscreendisplay.h"
#include "ui/mainscreensong.h"
#include "ui/menubuttonhandler.h"
#include "ui/musictracks.h"
#include "ui/tutorial.h"
#include "ui/tutorialsteps.h"
#include "widgets/battle_pulse.h"

namespace durnhollow {

namespace {

// The map is laid out in its own units, 1080 x 1320, and drawn at two thirds
// of that between the resource bar and the tab bar: the wall labels' ring
// offsets are given in these units. on_map() turns a box in map units into
// the layout of a child of "map" (whose frame is centred on its anchor).
constexpr float map_scale = 2.0f / 3.0f;
constexpr engine::rect on_map(float x, float y, float w, float h) {
    return {-180 + x, -30 + y, w, h};
}

constexpr engine::color label_plate{0.08f, 0.07f, 0.06f, 0.78f};
constexpr engine::color tab_plate = palette::menu_plate;
constexpr engine::color small_plate{0.16f, 0.14f, 0.12f, 0.94f};
constexpr engine::color clear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr engine::color warning_plate{0.55f, 0.16f, 0.12f, 0.95f};

constexpr widget_look tab = look::plain(27).on(tab_plate);
constexpr widget_look small = look::plain(20).on(small_plate);
constexpr widget_look panel_button = look::plain(26);
// A titan is pressed through an invisible button over it.
constexpr widget_look unseen = widget_look{}.on(clear);

// clang-format off
// Rings (map units): outer x 80..1000, y 200..1120; middle 310..770, 350..970;
// inner 390..690, 450..870. The wall labels stand on the outer ring and are
// moved to the defended one.
constexpr auto map_rows = std::to_array<widget_row>({
    backdrop({0.09f, 0.10f, 0.08f, 1.0f}),
    group("map", {-180, -30, 1080, 1320}).scaled(map_scale),
    picture("mapskin", on_map(0, 0, 1080, 660), "map").under("map"),
    picture("mapskinbottom", on_map(0, 660, 1080, 660), "mapbottom").under("map"),
    picture("mapouter", on_map(0, 0, 1080, 1320), "mapouter").under("map"),
    picture("mapmiddle", on_map(0, 0, 1080, 1320), "mapmiddle").under("map").hidden(),
    picture("mapinner", on_map(0, 0, 1080, 1320), "mapinner").under("map").hidden(),

    // The works of the age, in the lower half of the city.
    group("age1", on_map(412, 708, 256, 128)).under("map"),
    picture("age1buildings", on_map(412, 708, 256, 128), "age1").under("age1"),
    // Offered in age 1 only: it goes with the age-1 works, above them, where
    // no ring's wall labels or battle markers stand (inner ring: west label
    // ends at x 450, east begins at 630, south stands at y 842 and lower).
    button("ageupbutton", on_map(450, 636, 180, 64), "Age up", {"AgeUp.opennotif"}, look::plain(28).on(small_plate)).under("age1"),
    group("age2", on_map(412, 708, 256, 128)).under("map").hidden(),
    picture("age2buildings", on_map(412, 708, 256, 128), "age2").under("age2"),
    group("forwardbase", on_map(20, 1150, 300, 170)).under("map").hidden(),
    picture("forwardbasecamp", on_map(30, 1150, 150, 150), "forwardbase").under("forwardbase"),
    plate("forwardbaseplate", on_map(150, 1196, 170, 80), small_plate).under("forwardbase"),
    label("forwardbasecaption", on_map(150, 1196, 170, 80), "Forward\nbase", look::plain(28)).under("forwardbase"),
    // The whole picture opens the forward base, not only its caption.
    button("fbbutton", on_map(20, 1150, 300, 170), {}, open("forwardbase"), unseen).under("forwardbase"),
});
// clang-format on

// Where each direction's widgets stand on the map (map units): the titan
// waiting outside its gate with its caption, and the wall strength with its
// battle marker beside it.
// In the order of the directions' table.
struct direction_place {
    engine::vec2 titan, titan_caption, wall, marker;
};
constexpr std::array<direction_place, directions.size()> direction_places = {{
    {{480, 10}, {610, 50}, {480, 172}, {605, 145}},
    {{940, 450}, {840, 390}, {940, 632}, {945, 695}},
    {{480, 1150}, {610, 1190}, {480, 1092}, {605, 1065}},
    {{20, 450}, {0, 390}, {20, 632}, {25, 695}},
}};

layout_rows direction_rows() {
    layout_rows rows;
    for (std::size_t i = 0; i < directions.size(); ++i) {
        const map_direction_widgets n = map_widgets_of(directions[i]);
        const direction_place& d = direction_places[i];
        const std::string_view titan = rows.own(n.titan);
        const engine::rect body = on_map(d.titan.x, d.titan.y, 120, 140);
        // clang-format off
        rows.add(picture(titan, body, "titan").under("map"));
        rows.add(label(rows.own(n.titan_caption), on_map(d.titan_caption.x, d.titan_caption.y, 240, 60), "incoming", look::plain(34)).under("map"));
        rows.add(button(rows.own(n.titan_button), body, {}, open("armytitan"), unseen).under(titan));
        // clang-format on
    }
    for (std::size_t i = 0; i < directions.size(); ++i) {
        const map_direction_widgets n = map_widgets_of(directions[i]);
        const direction_place& d = direction_places[i];
        const std::string_view wall = rows.own(n.wall);
        const engine::rect box = on_map(d.wall.x, d.wall.y, 120, 56);
        // clang-format off
        rows.add(group(wall, box).under("map"));
        rows.add(plate(rows.own(n.wall_plate), box, label_plate).under(wall));
        rows.add(label(rows.own(n.wall_text), box, {}, look::plain(36)).under(wall));
        rows.add(sprite(rows.own(n.marker), on_map(d.marker.x, d.marker.y, 110, 110), "explosion").under(wall));
        // clang-format on
    }
    return rows;
}

// clang-format off
// Below the map: the four tabs, then the other screens; the tutorial's
// pointers stand above the tabs they light.
constexpr auto tab_rows = std::to_array<widget_row>({
    plate("tabbar", {0, 1070, 720, 210}, {0.07f, 0.06f, 0.06f, 0.96f}),
    button("economyforboot",     {6, 1080, 171, 90},   "Economy",    open("economy"),      tab),
    button("armyforboot",        {185, 1080, 171, 90}, "Army",       open("army"),         tab),
    button("politicsforboot",    {364, 1080, 171, 90}, "Politics",   open("politics"),     tab),
    button("technologyforboot",  {543, 1080, 171, 90}, "Technology", open("technology"),   tab),
});
// The other screens: closed until the tutorial ends (decisions too, so that
// no return from it raises the stage on the wrong screen).
constexpr auto menu_rows = std::to_array<widget_row>({
    button("decisionsbutton",    {6, 1180, 113, 88},   "Decisions",  open("decisions"),    small),
    button("expeditionsbutton",  {125, 1180, 113, 88}, "Reports",    open("expeditions"),  small),
    button("policebutton",       {244, 1180, 113, 88}, "Police",     open("police"),       small),
    button("shopbutton",         {363, 1180, 113, 88}, "Shop",       open("shop"),         small),
    button("achievementsbutton", {482, 1180, 113, 88}, "Achievements", open("achievements"), look::plain(16).on(small_plate)),
    button("settingsbutton",     {601, 1180, 113, 88}, "Settings",   open("settings"),     small),
});
constexpr auto pointer_rows = std::to_array<widget_row>({
    // The daily event waiting for an answer, on the decisions button.
    picture("notif", {84, 1170, 40, 40}, "notif").hidden(),
    sprite("arrow1", {43, 984, 96, 96}, "arrow"),
    sprite("arrow2", {222, 984, 96, 96}, "arrow"),
    sprite("arrow3", {401, 984, 96, 96}, "arrow"),
    sprite("arrow4", {580, 984, 96, 96}, "arrow"),
    button("skip", {536, 196, 176, 58}, "Skip tutorial", open("skip"), look::plain(22).on(warning_plate)),
});
// clang-format on

constexpr auto menu_buttons = [] {
    std::array<std::string_view, menu_rows.size()> names{};
    for (std::size_t i = 0; i < menu_rows.size(); ++i) names[i] = menu_rows[i].name;
    return names;
}();

// clang-format off
// The age-up panel's texts carry its price.
layout_rows overlay_rows() {
    layout_rows rows;
    const std::string_view offer = rows.own(captions::ageup_offer(ageup_price));
    const std::string_view price = rows.own(captions::ageup_button(ageup_price));
    // The tutorial's flash when the titans appear; clear until then.
    rows.add(plate("whiteImage", whole_canvas, {1.0f, 1.0f, 1.0f, 0.0f}));
    // The notification panel, hidden at opening: the age-up panel. Opaque, so
    // that no wall label shows through; its highlight pulses while it is open.
    rows.add(group("notification", {60, 380, 600, 400}).hidden());
    rows.add(plate("ageupplate", {60, 380, 600, 400}, {0.12f, 0.10f, 0.09f, 1.0f}).under("notification"));
    rows.add(plate("ageuphighlight", {60, 380, 600, 400}, {1.0f, 0.82f, 0.35f, 0.0f}).under("notification"));
    rows.add(label("ageuptext", {90, 400, 540, 230}, offer, look::plain(30)).under("notification"));
    rows.add(button("ageupconfirm", {100, 660, 240, 90}, price, {"AgeUp.ageup"}, panel_button.on(tab_plate)).under("notification"));
    rows.add(button("ageupclose", {380, 660, 240, 90}, "Not now", {"AgeUp.closenotif"}, panel_button.on(small_plate)).under("notification").closes_panel());
    rows.add(loading_cover);
    return rows;
}
// clang-format on

// The next three due items, under the resource bar on the map's top left,
// clear of the north titan and its caption (from x 320) and of the outer
// ring's wall labels (from y 300). Each opens "What's next".
layout_rows next_due_rows() {
    layout_rows rows;
    for (std::size_t i = 0; i < forecast_widgets::next_rows; ++i) {
        const float y = 188 + 34 * static_cast<float>(i);
        rows.add(button(rows.own(forecast_widgets::next(i)), {4, y, 312, 32}, {}, {"forecastbuttonhandler.open"},
                        look::plain(16).left().on(label_plate))
                     .hidden());
    }
    return rows;
}

}  // namespace

std::span<const std::string_view> main_screen_menu_buttons() {
    return menu_buttons;
}

void build_main_screen(engine::screen& screen, game& g) {
    build_layout(screen, map_rows);
    build_layout(screen, direction_rows());
    add_resource_bar(screen);
    build_layout(screen, tab_rows);
    // 1 to 4 press the tabs, from the left.
    int digit = 0;
    for (const widget_row& row : tab_rows) {
        if (row.kind != engine::widget_kind::button) continue;
        if (const auto k = engine::digit_key(++digit)) screen.bind_key(*k, std::string(row.name));
    }
    build_layout(screen, menu_rows);
    build_layout(screen, pointer_rows);
    build_layout(screen, next_due_rows());
    add_journal_ticker(screen, g);
    build_layout(screen, overlay_rows());
    // The open age-up panel keeps clicks off the map under it (its own "Age up" button among them).
    screen.find("ageupplate")->style().blocks_clicks = true;
    // Above the tutorial's pointers (from 984), which stand over the tab bar:
    // it lights a tab and points at it while it talks.
    add_toast_panel(screen, 984.0f - 130.0f - 8.0f);

    // Battle markers throb while they are shown.
    for (const direction& d : directions) {
        screen.attach<battle_pulse>(screen, *screen.find(map_widgets_of(d).marker));
    }
    screen.attach<puppeteer>(g, screen,
                             puppeteer_options{.hides_pointers_and_notification = true,
                                               .tutorial = startgame,
                                               .display = mainscreendisplay(screen, menu_buttons)});
    screen.attach<menubuttonhandler>(g, screen);
    screen.attach<AgeUp>(g, screen);
    screen.attach<nextdue>(g, screen, finished_stage);
    screen.attach<forecastbuttonhandler>(g, screen);

    // The tutorial's players, one per tag; a main screen opened again finds
    // them kept and playing on.
    place_music(g.host, g.os.audio, "Music", music_tracks::tutorial_first);
    place_music(g.host, g.os.audio, "Music2", music_tracks::tutorial_second);
    place_music(g.host, g.os.audio, "Music3", music_tracks::tutorial_third);
    screen.attach<mainscreensong>(g);
}

}  // namespace durnhollow
