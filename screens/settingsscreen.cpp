#include "screens/settingsscreen.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "defence/defencetable.h"
#include "economy/researchtable.h"
#include "screens/layouttable.h"
#include "screens/palette.h"
#include "screens/toastpanel.h"
#include "ui/menubuttonhandler.h"
#include "ui/musicscript.h"
#include "ui/musictracks.h"
#include "ui/opendiscord.h"
#include "ui/rManager.h"
#include "ui/save_buttons.h"
#include "ui/scale_controls.h"
#include "ui/volume_controls.h"
#include "widgets/confirm_button.h"

namespace durnhollow {

namespace {

constexpr engine::color danger{0.55f, 0.16f, 0.12f, 0.96f};
// How long the second reset button stays up.
constexpr float confirm_seconds = 4.0f;

constexpr engine::color level_text{1.0f, 0.92f, 0.78f, 1.0f};
constexpr engine::color warning_text{1.0f, 0.80f, 0.70f, 1.0f};
constexpr engine::color message_plate{0.20f, 0.22f, 0.16f, 0.96f};

// The volume rows: a level label, then quieter, louder and mute.
constexpr widget_look step = look::menu(40);
constexpr widget_look mute = look::menu(28);
constexpr widget_look level = look::plain(32).left().in(level_text);
constexpr widget_action volume(std::string_view method, std::string_view channel) {
    return {method, channel};
}

// clang-format off
constexpr auto rows = std::to_array<widget_row>({
    backdrop({0.09f, 0.10f, 0.08f, 1.0f}),
    label("title", {190, 30, 340, 90}, "Settings", look::plain(52)),
    // Beside the title, where it is found first; its caption is written by scale_controls.
    button(scale_controls::button, {546, 44, 164, 62}, {}, {"scale_controls.next"}, look::menu(22)),
    button("discordbutton",       {110, 130, 500, 84}, "Community chat", {"opendiscord.doit"},       look::menu(34)),
    button("tutorialvideobutton", {110, 228, 500, 84}, "Tutorial video", {"opendiscord.youtubetut"}, look::menu(34)),
    button("notificationsbutton", {10, 44, 170, 62}, "Notifications", open("notifications"), look::menu(22)),
    // The levels are written by volume_controls when the screen starts.
    label("musiclevel",    {50, 340, 250, 84},  "Music", level),
    button("musicquieter", {310, 340, 100, 84}, "–",     volume("volume_controls.quieter", "music"), step),
    button("musiclouder",  {420, 340, 100, 84}, "+",     volume("volume_controls.louder", "music"),  step),
    button("musicmute",    {530, 340, 140, 84}, "Mute",  volume("volume_controls.mute", "music"),    mute),
    label("soundlevel",    {50, 438, 250, 84},  "Sounds", level),
    button("soundquieter", {310, 438, 100, 84}, "–",      volume("volume_controls.quieter", "sounds"), step),
    button("soundlouder",  {420, 438, 100, 84}, "+",      volume("volume_controls.louder", "sounds"),  step),
    button("soundmute",    {530, 438, 140, 84}, "Mute",   volume("volume_controls.mute", "sounds"),    mute),
    button("reviewbutton", {110, 972, 500, 72}, "Rate the game", {"rManager.review"}, look::menu(30)),
    button("resetbutton", {110, 580, 500, 110}, "Reset the game...", {"confirm_button.show", "resetconfirm"}, look::menu(34)),
    group("resetconfirm", {60, 710, 600, 260}).hidden(),
    // Its text says what a reset keeps; written when the screen is built.
    label("resetwarning", {60, 710, 600, 110}, {}, look::plain(22).in(warning_text)).under("resetconfirm"),
    button("resetgamebutton", {90, 830, 330, 110}, "Reset the game", {"opendiscord.resetgame"}, look::plain(34).on(danger)).under("resetconfirm"),
    button("resetcancel", {440, 830, 190, 110}, "Cancel", {"confirm_button.hide", "resetconfirm"}, look::menu(32)).under("resetconfirm").closes_panel(),
    button("backbutton", {110, 1058, 500, 82}, "Back to the map", open("main"), look::menu(32)),
    // The game carried as one line, in the band between the sounds and the
    // reset: the row, the question an import asks, or a message, one at a time.
    group("saverow", {30, 528, 660, 48}),
    button("exportbutton", {30, 528, 200, 48}, "Export the game", {"save_buttons.exportgame"}, look::menu(22)).under("saverow"),
    field("importfield", {240, 528, 250, 48}, look::field(16).left()).under("saverow"),
    button("importbutton", {500, 528, 190, 48}, "Import a game", {"save_buttons.importgame"}, look::menu(22)).under("saverow"),
    group("importconfirm", {30, 528, 660, 48}).hidden(),
    label("importquestion", {30, 528, 380, 48}, "Replace this game with the pasted one?", look::plain(18).left().in(warning_text)).under("importconfirm"),
    button("importyes", {420, 528, 130, 48}, "Replace", {"save_buttons.confirmimport"}, look::plain(22).on(danger)).under("importconfirm"),
    button("importno", {560, 528, 130, 48}, "Cancel", {"save_buttons.cancelimport"}, look::menu(22)).under("importconfirm").closes_panel(),
    button("savemessage", {30, 528, 660, 48}, {}, {"save_buttons.cancelimport"}, look::plain(14).on(message_plate)).hidden(),
});
// clang-format on

// What a reset keeps, from the list of what it keeps: the technologies by
// their card titles.
std::string reset_warning() {
    std::vector<std::string_view> technologies;
    for (const store_key& flag : kept_flags) {
        if (find_research(flag.name()) != nullptr) technologies.push_back(research_name(flag.name()));
    }
    std::string text = "Everything is lost but prisms, the age, achievements";
    for (std::size_t i = 0; i < technologies.size(); ++i) {
        text += i == 0 ? " and the technologies " : (i + 1 == technologies.size() ? " and " : ", ");
        text += technologies[i];
    }
    return text + ".\nPress again to start over, or Cancel.";
}

}  // namespace

void build_settings_screen(engine::screen& screen, game& g) {
    build_layout(screen, rows);
    screen.find("resetwarning")->set_text(reset_warning());
    // Below the way back, so that a message never hides it.
    add_toast_panel(screen, 1148.0f);
    screen.attach<opendiscord>(g, screen);
    screen.attach<rManager>(g, screen);
    screen.attach<menubuttonhandler>(g, screen);
    musicscript::place(g, music_tracks::background);
    screen.attach<confirm_button>(screen, confirm_seconds);
    screen.attach<volume_controls>(g, screen);
    screen.attach<save_buttons>(g, screen);
    screen.attach<scale_controls>(g, screen);
}

}  // namespace durnhollow
