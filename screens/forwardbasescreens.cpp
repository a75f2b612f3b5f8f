/*
 * Builds two plain screens, each from its own constant table. Every button here is made with
 * open(), so both screens attach menubuttonhandler, the handler that action names. The tables can
 * share names such as "title" and "backbutton" because each is laid on a screen of its own.
 */
#include "screens/forwardbasescreens.h"

#include <array>

#include "screens/layouttable.h"
#include "screens/palette.h"
#include "ui/menubuttonhandler.h"
#include "ui/musicscript.h"
#include "ui/musictracks.h"

namespace durnhollow {

namespace {

constexpr engine::color ground{0.10f, 0.09f, 0.07f, 1.0f};

// clang-format off
constexpr auto forwardbase_rows = std::to_array<widget_row>({
    backdrop(ground),
    picture("camp", {210, 260, 300, 300}, "forwardbase"),
    label("title", {40, 90, 640, 100}, "Forward base", look::plain(52)),
    button("fbeconomybutton", {110, 640, 500, 110}, "Economy", open("fbeconomy"), look::menu(34)),
    button("backbutton", {110, 1060, 500, 100}, "Back to the map", open("main"), look::menu(32)),
});

// Back goes one step up, to the forward base; the map is a second press from there.
constexpr auto fbeconomy_rows = std::to_array<widget_row>({
    backdrop(ground),
    label("title", {40, 90, 640, 100}, "Forward base economy", look::plain(48)),
    button("backbutton", {110, 1060, 500, 100}, "Back to the forward base", open("forwardbase"), look::menu(32)),
});
// clang-format on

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
