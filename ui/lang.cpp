/*
 * Checks the text that arrives with the setlang action against a short list of codes, and loads
 * the main screen whether or not the check passes.
 */
#include "ui/lang.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/handler_actions.h"
#include "state/screennames.h"
#include "state/statestore.h"

namespace durnhollow {

namespace {

constexpr std::array<engine::handler_action<lang>, 1> actions = {{
    {"setlang", &lang::setlang},
}};

// The codes the tutorial knows; anything else leaves the language unchosen.
constexpr std::array<std::string_view, 6> codes = {"eng", "in", "fr", "pt", "ru", "es"};

}  // namespace

lang::lang(game& g, engine::screen& screen) : g_(g) {
    engine::register_actions<lang>(screen, "lang", *this, actions);
}

void lang::setlang(const std::string& text) {
    // An unlisted code such as "de" skips the write, so an earlier stored choice stays.
    if (std::find(codes.begin(), codes.end(), text) != codes.end()) g_.store.setString("lang", text);
    g_.host.load_screen(std::string(screen_names::main));
}

}  // namespace durnhollow
