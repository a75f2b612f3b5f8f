/*
 * Connects three settings-screen actions to their effects: two open a link taken from the game's
 * settings through a shared helper, and the third hands the whole game to wipe_game.
 */
#include "ui/opendiscord.h"

#include <array>

#include "defence/wipe_game.h"
#include "engine/handler_actions.h"

namespace durnhollow {

namespace {

constexpr std::array<engine::handler_action<opendiscord>, 3> actions = {{
    {"doit", &opendiscord::doit},
    {"youtubetut", &opendiscord::youtubetut},
    {"resetgame", &opendiscord::resetgame},
}};

}  // namespace

opendiscord::opendiscord(game& g, engine::screen& screen) : g_(g) {
    engine::register_actions<opendiscord>(screen, "opendiscord", *this, actions);
}

void opendiscord::doit(const std::string& /*unused*/) {
    open_link(g_.os.settings.community_link);
}

void opendiscord::youtubetut(const std::string& /*unused*/) {
    open_link(g_.os.settings.tutorial_video_link);
}

void opendiscord::resetgame(const std::string& /*unused*/) {
    wipe_game(g_);
}

// A failure goes only to the log, with the url and the platform's reason; the player gets no
// message from here.
void opendiscord::open_link(const std::string& url) {
    // The game goes on either way; whoever runs it learns why nothing opened.
    if (const platform::result opened = g_.os.browser.open_link(url); !opened) {
        g_.os.log.warning("The link " + url + " could not be opened: " + opened.error);
    }
}

}  // namespace durnhollow
